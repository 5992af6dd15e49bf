// The loading screen: a picture, a tip, and a bar with a spinner riding on its end. It keeps taps from the scenes
// under it.
#pragma once

#include "game/foundation/scenes/loading_screen.h"
#include "game/ui/progress_bar.h"

namespace dravola {

class LoadingSceneController : public LoadingScreen {
 public:
  LoadingSceneController();

  void Show(LoadingLook look) override;
  void UpdateLoadingBar(float fillPercent) override;
  float FadeOutScene() override;

 private:
  void Update() override;

  Image& background;
  Label& tip;
  ProgressBar& bar;
  Image& spinner;
};

}  // namespace dravola
