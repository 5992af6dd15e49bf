// Switches scenes behind the loading screen. It runs in real time, so it also works while the game is frozen.
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/service.h"
#include "game/foundation/scenes/loading_screen.h"
#include "game/foundation/scenes/scene_names.h"

namespace dravola {

class SceneController : public Service<SceneController> {
 public:
  // `saveData` saves the player record first, without an upload. A switch asked for during another is ignored.
  void LoadScene(const std::string& sceneName, bool saveData);
  // The same, with a loading picture that suits the level just won.
  void LoadScenePreLevel(const std::string& sceneName, int chapter, int id, bool saveData);

  // From the request until the loading screen has gone.
  bool IsSwitching() const { return isSwitching; }

  Signal<> switchBegan;

 private:
  bool Begin(const std::string& sceneName, bool saveData);
  Routine Switch(std::string target, std::optional<LoadingLook> look);

  bool isSwitching = false;
};

}  // namespace dravola
