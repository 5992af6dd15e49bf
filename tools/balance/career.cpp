/*
 * Simulates a player who wins stages and spends the pay on recommended upgrades. Win reads the
 * stage from the level's star count, adds its least pay to the gold and calls BuyNext until that
 * fails. What is left over stays in the purse for the next win.
 */
#include "balance/career.h"

#include "game/level/level_score.h"

namespace dravola {

std::vector<StageId> StagesInOrder(const std::vector<LevelData>& levels) {
  std::vector<StageId> order;
  for (const LevelData& level : levels) {
    for (int stage = 0; stage < level.key; ++stage) order.push_back({level.id, stage});
  }
  // For two levels with keys 1 and 2 and three stages, the first loop gives 1-0, 2-0, 2-1. This
  // one adds 1-1, then 1-2 and 2-2.
  for (int stage = 1; stage < LevelData::kStages; ++stage) {
    for (const LevelData& level : levels) {
      if (stage >= level.key && !IsEventChapter(level.chapter)) order.push_back({level.id, stage});
    }
  }
  return order;
}

int LeastPay(const LevelData& level, int stage) {
  const ObjectiveKind kind{level.objectiveType[stage]};
  if (kind == ObjectiveKind::Gold) return level.objective[stage];
  return level.objective[stage] *
         (kind == ObjectiveKind::Hearts ? LevelScore::kGoldPerHeart : LevelScore::kGoldPerDish);
}

void Career::Win(const LevelData& level) {
  // The old star count is the index of the stage just won. It goes up before the shopping, so this
  // win can already unlock an upgrade.
  gold += LeastPay(level, stars[level.id]++);
  while (upgrades == Upgrades::Recommended && BuyNext()) ++purchases;
}

Career Career::WithoutUpgrades() const {
  Career miser(restaurant, Upgrades::None);
  miser.stars = stars;
  return miser;
}

double Career::ShareBought() const {
  const auto steps = static_cast<double>(restaurant.shopUpgradeProgress.size());
  return steps == 0 ? 0 : purchases / steps;
}

bool Career::BuyNext() {
  for (const RestaurantData::UpgradeStep& step : restaurant.shopUpgradeProgress) {
    const UpgradeData* entry = restaurant.GetMachine(step.id);
    if (entry == nullptr) entry = restaurant.GetIngredient(step.id);
    if (entry == nullptr || !entry->IsUnlocked(HighestLevelWon())) continue;
    const int level = bought.contains(step.id) ? bought.at(step.id) : entry->level;
    if (level >= step.level) continue;

    const int price = entry->upgradePrices.at(level);
    // The player saves up for this step and does not buy a cheaper one further down the list.
    if (price > gold) return false;
    gold -= price;
    // One level per call: going from level 1 to a step's level 3 takes two calls, with the prices
    // at indexes 1 and 2.
    bought[step.id] = level + 1;
    return true;
  }
  return false;
}

}  // namespace dravola
