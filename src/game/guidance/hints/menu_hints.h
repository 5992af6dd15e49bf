// The hints of the menu. Each lies over a real control and, at the player's tap, does what that control does. The
// screens that own the controls decide when one is due.
#pragma once

#include <functional>

namespace dravola {

class Button;

struct RestaurantTutorial {
  static void Spawn(Button& restaurant);
};

struct SwitchZoneTutController {
  static void Spawn(Button& signpost);
};

struct IceCreamTruckTutorial {
  static void Spawn(Button& truck);
};

struct PlayBtnTutorialPanel {
  static void Spawn(Button& play);
};

// A level whose key takes a second star.
struct Level6_2TutorialPanel {
  static void Spawn(Button& level, Button& play);
};

struct MysteryBoxTutorialPanel {
  static void Spawn(Button& keyBox);
};

// A booster before a level: to take it along, or with none in stock, to visit the shop.
struct ItemSelectTutorialPanel {
  static void Spawn(Button& booster, int itemId, bool isInStock);
};

// The shop's free unit of a booster.
struct FreeItemTutorialPanel {
  static void Spawn(Button& offer, int itemId);
};

// Leads to the machines' tab.
struct ToolPanelTutorial {
  static void Spawn(Button& tab);
};

// Selects a machine's tile, and gives its upgrade for free.
struct MachineUpgradeTutorial {
  static constexpr int kBreadMachine = 110;
  static constexpr int kPlates = 100;

  static void Spawn(int machineId, Button& tile, Button& upgradeBtn, std::function<void()> upgrade);
};

}  // namespace dravola
