// The files behind a restaurant scene (docs/kitchens.md): a kitchen's own, and for a tutorial scene the one that adds
// to it.
#pragma once

#include <string>

#include "engine/core/field.h"

namespace dravola {

struct KitchenFile {
  // By scene name, such as "Restaurant2" or "Restaurant2_1". Throws DataError.
  static KitchenFile Read(const std::string& sceneName);
  static bool Exists(const std::string& sceneName);
  // The level that a tutorial scene stands in for, read from its own file alone; 0 for none. Throws DataError.
  static int TutorialLevel(const std::string& sceneName);

  bool IsTutorial() const { return scene["tutorial"].Exists(); }
  bool IsEvent() const { return kitchen["event"].Or(false); }
  int Restaurant() const { return kitchen["restaurant"].As<int>(); }

  Field kitchen;
  // The same as `kitchen`, unless this is a tutorial scene.
  Field scene;
};

}  // namespace dravola
