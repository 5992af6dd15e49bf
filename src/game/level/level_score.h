// The rule book of a level: how its goal, its limit and its condition stand, and what a win pays.
#pragma once

#include "game/dining/level_tally.h"
#include "game/foundation/catalogue/level_data.h"

namespace dravola {

struct LevelScore {
  // What a win pays when the goal is not gold.
  static constexpr int kGoldPerHeart = 10;
  static constexpr int kGoldPerDish = 5;

  // Towards the goal: gold, hearts or dishes.
  int Gain() const;
  bool CheckObjective() const { return Gain() >= level.Objective(); }
  // These two are true while they hold.
  bool CheckGameLimit() const;
  bool CheckGameCondition() const;
  bool IsWon() const { return (CheckGameCondition() || tally.isCheat) && CheckObjective(); }

  // Seconds or customers, with what rescue items have added.
  int TotalLimit() const;
  int RemainingLimit() const;

  int GetGoldsReward() const;

  // The testers' short cut: meets the goal and uses up the limit.
  void Complete();

  const LevelData& level;
  LevelTally& tally;
  float playTime = 0;
  int bonusTime = 0;
  int bonusCustomer = 0;
};

}  // namespace dravola
