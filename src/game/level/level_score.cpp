/*
 * Judges a level from its data, the shared tally and the time played. Nothing is cached, so each
 * answer reflects the counters at the moment of the call. A limit that isn't customers is treated
 * as seconds throughout. Complete is the one method here that writes, and it changes the caller's
 * tally.
 */
#include "game/level/level_score.h"

namespace dravola {

int LevelScore::Gain() const {
  switch (level.ObjectiveType()) {
    case ObjectiveKind::Gold:
      return tally.totalGold;
    case ObjectiveKind::Hearts:
      return tally.totalHeart;
    case ObjectiveKind::Dishes:
      return static_cast<int>(tally.servedFoods.size());
  }
  return 0;
}

bool LevelScore::CheckGameLimit() const {
  if (level.LimitType() == LimitKind::Customers) return tally.totalServerCustomer < TotalLimit();
  // The limit itself is already too late: with 60 seconds, 59.9 still holds and 60.0 does not.
  return playTime < static_cast<float>(TotalLimit());
}

bool LevelScore::CheckGameCondition() const {
  switch (level.ConditionType()) {
    case ConditionKind::NoBurnedFood:
      return tally.burnedFoods.empty();
    case ConditionKind::NoThrownFood:
      return tally.throwFoods.empty();
    case ConditionKind::NoLostCustomer:
      return tally.totalUnservedCustomer == 0;
    case ConditionKind::None:
      break;
  }
  return true;
}

int LevelScore::TotalLimit() const {
  return level.Limit() + (level.LimitType() == LimitKind::Customers ? bonusCustomer : bonusTime);
}

int LevelScore::RemainingLimit() const {
  if (level.LimitType() == LimitKind::Customers) return TotalLimit() - tally.totalServerCustomer;
  // Whole seconds played are taken off, so 12.9 of 60 leaves 48. Time stops at 0, while the
  // customer count above has no such floor.
  return std::max(TotalLimit() - static_cast<int>(playTime), 0);
}

int LevelScore::GetGoldsReward() const {
  if (level.ObjectiveType() == ObjectiveKind::Gold) return tally.totalGold;
  // With a hearts goal, 12 hearts and 30 combo gold pay 30 + 12 * 10 = 150.
  return tally.comboGold + Gain() * (level.ObjectiveType() == ObjectiveKind::Hearts ? kGoldPerHeart : kGoldPerDish);
}

void LevelScore::Complete() {
  // Lets IsWon pass even if the condition was already broken.
  tally.isCheat = true;
  switch (level.ObjectiveType()) {
    case ObjectiveKind::Gold:
      tally.totalGold = level.Objective();
      break;
    case ObjectiveKind::Hearts:
      tally.totalHeart = level.Objective();
      break;
    case ObjectiveKind::Dishes:
      tally.servedFoods.insert(tally.servedFoods.end(), level.Objective(), 1);
      break;
  }
  if (level.LimitType() == LimitKind::Customers) {
    tally.totalServerCustomer = tally.totalCustomerVisited = TotalLimit();
  } else {
    // One second past the limit, so CheckGameLimit fails and RemainingLimit gives 0.
    playTime = static_cast<float>(TotalLimit() + 1);
  }
}

}  // namespace dravola
