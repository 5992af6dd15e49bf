// What a level map shows. A restaurant's levels appear in steps, and a box at the end of the step counts their keys.
#pragma once

namespace dravola {

// The step that holds the highest level won.
struct LevelStep {
  int end = 0;
  int nextEnd = 0;  // the same as `end` for the last step
  int keys = 0;     // granted among the levels up to `end`

  static LevelStep Of(int chapter);

  bool IsLast() const { return nextEnd == end; }
  bool IsComplete() const { return keys == end; }
};

struct MapPlan {
  int levels = 0;
  // Levels before it are won, and those after it are locked.
  int frontier = 1;
  // The level that selects itself, and the one that the map opens on.
  int focusLevel = 1;
  int scrollLevel = 1;
  bool hasBox = false;
  int boxKeys = 0;
  int boxLevels = 0;

  static MapPlan ForRestaurant(int chapter);
  // An event's next step waits until the player has taken the box's reward.
  static MapPlan ForEvent(int chapter, bool isBoxTaken);
};

// The level just won, when it is this restaurant's and its win granted its key; else 0.
int LevelWithNewKey(int chapter);
// The menu leaves the level just won behind, and the rest of its chain (DataController::ForgetLastWin).
void ForgetLastWin();

}  // namespace dravola
