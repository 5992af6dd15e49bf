// Switches scenes behind the loading screen. It runs in real time, so it also works while the game is frozen.
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/service.h"
#include "game/foundation/catalogue/level_data.h"
#include "game/foundation/scenes/loading_screen.h"
#include "game/foundation/scenes/scene_names.h"

namespace dravola {

// A level, and the kitchen that plays it.
struct LevelStart {
  LevelData level;
  std::string scene;
};

class SceneController : public Service<SceneController> {
 public:
  // `saveData` saves the player record first, without an upload. A switch asked for during another is ignored, and
  // one to a scene that does not exist logs why and goes to the menu instead. Answers whether the game is now on its
  // way out of this scene; when it is not, the log says why.
  bool LoadScene(const std::string& sceneName, bool saveData);
  // The same, with a loading picture that suits the level just won.
  bool LoadScenePreLevel(const std::string& sceneName, int chapter, int id, bool saveData);
  // Switches to the kitchen, which plays the level that it is started with: it becomes the catalogue's current level
  // as the kitchen is built, whatever a map has selected meanwhile. Answers whether it is the kitchen that the game
  // is on its way to; a kitchen that does not exist leads to the menu.
  bool StartLevel(LevelStart start, bool saveData);

  // From the request until the loading screen has gone.
  bool IsSwitching() const { return isSwitching; }

  Signal<> switchBegan;

 private:
  // The scene that the switch goes to, which is the menu in place of a missing one; none when it does not begin.
  std::optional<std::string> Begin(const std::string& sceneName, bool saveData);
  Routine Switch(std::string target, std::optional<LoadingLook> look, std::optional<LevelData> level = {});

  bool isSwitching = false;
};

}  // namespace dravola
