// The roulette that draws the free booster: one that is not chosen yet, of which there must be one.
#pragma once

#include "game/ui/popup.h"

namespace dravola {

class FreeBoostPanelController : public Popup {
 public:
  // `onDrawn` runs when the booster is in stock and chosen for the level.
  explicit FreeBoostPanelController(std::function<void()> onDrawn);

 private:
  void OnOpen() override;
  void Start() override { Run(RandomIcon()); }
  void OnDestroy() override;
  Routine RandomIcon();
  int ShowRandomBooster();

  std::function<void()> onDrawn;
  Image& highLight;
  Image& wheel;
  Image& iconImage;
  Label& caption;
};

}  // namespace dravola
