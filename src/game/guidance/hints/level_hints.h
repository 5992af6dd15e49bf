// The hints that stop a level for a moment: what each points at, what it says, and what its tap does.
// Places are on the canvas.
#pragma once

#include "engine/core/geometry.h"
#include "engine/text/text.h"
#include "game/foundation/catalogue/level_data.h"

namespace dravola {

class Machine;

// Explains a sign of the level's display.
struct ConditionTutorialPanelController {
  static void Spawn(ConditionKind condition);
  static void SpawnForLimit();
};

// Shows what has cost the player the level, and goes by itself.
struct ConditionViolatePanelController {
  static void Spawn(ConditionKind condition, Vec2 maskPos);
};

// A dish that is ordered for the first time. With the name of a `station`, it goes on to point at that.
struct CommonFoodTutorialPanel {
  static void Spawn(int foodId, Vec2 maskPos, Text sentence, const std::string& station);
};

// The same for a drink, which its tap serves. Like the next, it leaves the back key as it is: a frozen level takes no
// pause, so the key does nothing meanwhile.
struct WaterFoodTutorialPanel {
  static void Spawn(int foodId, Vec2 maskPos, Text sentence);
};

// Teaches the double tap that bins burned food.
struct FoodTossTutorialPanel {
  static void Spawn(Machine& burnMachine);
};

struct HeartTutorialPanel {
  static void Spawn(Vec2 heartPos);
};

// Teaches cooking ahead of the orders.
struct ReadyDazozodTutorial {
  static void Spawn();
};

}  // namespace dravola
