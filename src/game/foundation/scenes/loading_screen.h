// What the scene switcher needs of the "Loading" scene, and which picture and tip that scene shows.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/node.h"
#include "game/foundation/catalogue/level_id.h"

namespace dravola {

struct LoadingLook {
  int picture = 0;  // 0 to 15
  int tip = 0;      // 0 to 9

  bool operator==(const LoadingLook&) const = default;
};

// The first kitchens announce themselves; any other scene gets the everyday look, or the Christmas one.
LoadingLook BackgroundLoadPerScene(const std::string& sceneName);
// On the way back to the menu after winning `won`, the screen tells of what that win has opened. Nothing for
// any other scene.
std::optional<LoadingLook> BackgroundLoadPerLevel(const std::string& sceneName, LevelId won);

class LoadingScreen : public Node {
 public:
  using Node::Node;

  virtual void Show(LoadingLook look) = 0;
  virtual void UpdateLoadingBar(float fillPercent) = 0;
  // Answers how long the fade takes, in real seconds.
  virtual float FadeOutScene() = 0;
};

}  // namespace dravola
