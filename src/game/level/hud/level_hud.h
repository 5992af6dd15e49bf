// The head-up display of a level, along the top of the window: the limit, the condition, the goal, the
// boosters in force and the pause button.
#pragma once

#include "game/level/hud/goal_meter.h"
#include "game/level/hud/limit_meter.h"

namespace dravola {

class LevelHud : public Node {
 public:
  LevelHud(const LevelData& level, std::function<void()> onClickPause);

  // Lines up the icons of the boosters in force, and reports them.
  void DisplayActiveIcon();
  // Boosters with a place of their own stand down the left edge, beside the customers.
  template <class Booster, class... Args>
  Booster& AddBooster(Args... args) {
    return leftEdge.AddAt<Booster>(NextBoosterPlace(), args...);
  }
  // The testers' button that wins the level.
  void AddCheatButton(std::function<void()> onClickCompleteLevel);

  // Null in a level without a condition.
  Node* ConditionIcon() const { return conditionIcon; }

 private:
  Vec2 NextBoosterPlace() const;

  Node& leftEdge;
  Node& topLeft;
  Node& topRight;
  Node& boosterItems;
  Node* conditionIcon = nullptr;

 public:
  GoalMeter& goal;
  LimitMeter& limit;
};

}  // namespace dravola
