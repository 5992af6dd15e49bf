// A player's way through one restaurant: the order of the stages, the gold they pay and the upgrades that it buys.
// It errs on the poor side. The player arrives with an empty purse, and a win pays the least that it can: the goal,
// exactly met, with no combo.
#pragma once

#include <map>
#include <vector>

#include "game/foundation/catalogue/level_data.h"
#include "game/foundation/catalogue/restaurant_data.h"

namespace dravola {

struct StageId {
  int level;
  int stage;  // from 0
};

// First each level as far as its key, then the second stages that are left, then the third. An event level has one.
std::vector<StageId> StagesInOrder(const std::vector<LevelData>& levels);

int LeastPay(const LevelData& level, int stage);

class Career {
 public:
  enum class Upgrades { Recommended, None };

  Career(const RestaurantData& restaurant, Upgrades upgrades) : restaurant(restaurant), upgrades(upgrades) {}

  // Wins the level's next stage, and goes shopping.
  void Win(const LevelData& level);

  // The same stars, and nothing to show for them.
  Career WithoutUpgrades() const;

  int Stars(int level) const { return stars.contains(level) ? stars.at(level) : 0; }
  int HighestLevelWon() const { return stars.empty() ? 0 : stars.rbegin()->first; }
  // The levels reached by upgrades, by the id of the machine or ingredient.
  const std::map<int, int>& Bought() const { return bought; }
  // Of all the steps in the recommended order, 0 to 1.
  double ShareBought() const;

 private:
  // The first recommended upgrade that is on sale, if the purse allows.
  bool BuyNext();

  const RestaurantData& restaurant;
  Upgrades upgrades;
  std::map<int, int> stars;
  std::map<int, int> bought;
  int purchases = 0;
  int gold = 0;
};

}  // namespace dravola
