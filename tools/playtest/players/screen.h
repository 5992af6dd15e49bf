// One look at the screen: what can be tapped, and the figures written there. It keeps no hold on the game, and is out
// of date after the next frame.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace dravola {

class Driver;

struct Control {
  bool IsNamed(std::string_view ending) const;

  std::string name;
  Rect area;
  // The texts on its face, run together.
  std::string caption;
};

class Screen {
 public:
  explicit Screen(const Driver& driver);

  // The first control whose name ends with `ending`, at a "/".
  const Control* Find(std::string_view ending) const;
  bool Has(std::string_view ending) const { return Find(ending) != nullptr; }
  // 3 and 4 for the stem "restaurant_", when "map/restaurant_3" and "map/restaurant_4" can be tapped. Ascending.
  std::vector<int> Numbered(std::string_view stem) const;

  bool IsKitchen() const { return scene.starts_with("Restaurant"); }
  bool IsTutorial() const { return IsKitchen() && scene.find('_') != std::string::npos; }
  // The zone's map with nothing over it.
  bool IsBareMap() const { return Has("zones") && !hasOpenPanel; }
  // A kitchen whose clock is running, with nothing over it.
  bool IsBareKitchen() const { return Has("hud/pause") && !hasOpenPanel && !isFrozen; }

  std::string Describe() const;

  std::string scene;
  std::vector<Control> controls;
  bool isFrozen;
  bool canBack;
  bool hasOpenPanel;
};

// The whole numbers in a text: 4 and 15 in "4/15".
std::vector<int> NumbersIn(std::string_view text);

}  // namespace dravola
