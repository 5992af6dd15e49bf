// The restaurants and levels that ship, as the level maker left them.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <set>

#include "balance/career.h"
#include "balance/shipped.h"
#include "game/foundation/catalogue/wave_text.h"

namespace dravola {
namespace {

constexpr int kAllKeys = 425;

const std::vector<ShippedRestaurant>& Shipped() {
  static const std::vector<ShippedRestaurant> restaurants = ReadShippedRestaurants();
  return restaurants;
}

TEST(ShippedLevels, EachRestaurantOpensWithTheKeysOfEveryLevelBeforeIt) {
  int keys = 0, previous = 0;
  for (const ShippedRestaurant& restaurant : Shipped()) {
    if (IsEventChapter(restaurant.catalogue.id)) continue;
    SCOPED_TRACE(fmt::format("restaurant {}", restaurant.catalogue.id));
    EXPECT_EQ(restaurant.catalogue.id, previous + 1);
    EXPECT_EQ(restaurant.catalogue.keyRequired, keys);
    EXPECT_EQ(std::ssize(restaurant.levels), restaurant.catalogue.LevelCount());
    for (const LevelData& level : restaurant.levels) {
      EXPECT_TRUE(level.key >= 1 && level.key <= LevelData::kStages) << level.id;
    }
    keys += restaurant.catalogue.LevelCount();
    previous = restaurant.catalogue.id;
  }
  EXPECT_EQ(keys, kAllKeys);
}

// Each customer orders one to three dishes, of sizes that a dish unlocked by the level has, and a customer limit is the
// length of the wave.
TEST(ShippedLevels, EveryWaveAsksOnlyForWhatCanBeMadeByThen) {
  for (const ShippedRestaurant& restaurant : Shipped()) {
    for (const LevelData& level : restaurant.levels) {
      std::set<int> sizes;
      for (const FoodBase& dish : restaurant.dishes) {
        if (restaurant.UnlockOf(dish) <= level.id) sizes.insert(dish.Size());
      }
      for (std::size_t wave = 0; wave < level.waves.size(); ++wave) {
        const std::size_t stage = wave % LevelData::kStages;
        SCOPED_TRACE(fmt::format("level {}_{}, wave {}", level.chapter, level.id, wave + 1));
        const std::vector<std::vector<int>> customers = ParseWave(level.waves[wave]);
        for (const std::vector<int>& orders : customers) {
          EXPECT_TRUE(!orders.empty() && std::ssize(orders) <= kMostDishesPerOrder) << orders.size();
          for (const int size : orders) EXPECT_TRUE(sizes.contains(size)) << "no dish of size " << size;
        }
        if (LimitKind{level.limitType[stage]} == LimitKind::Customers) {
          EXPECT_EQ(std::ssize(customers), level.limit[stage]);
        }
      }
    }
  }
}

// A poor career through each restaurant, which wins every stage with the least pay, buys the recommended upgrades as
// it goes: some of them by the middle level but not most, and all of them by the end. Prices that are too high or
// too low for the gold that the levels pay fail here.
TEST(ShippedLevels, TheGoldOfARestaurantPaysForItsUpgradesAsItGoes) {
  for (const ShippedRestaurant& restaurant : Shipped()) {
    if (IsEventChapter(restaurant.catalogue.id)) continue;
    SCOPED_TRACE(fmt::format("restaurant {}", restaurant.catalogue.id));
    Career career(restaurant.catalogue, Career::Upgrades::Recommended);
    const int middle = restaurant.catalogue.LevelCount() / 2;
    for (const StageId id : StagesInOrder(restaurant.levels)) {
      if (id.level == middle && id.stage == 0) {
        EXPECT_GE(career.ShareBought(), 0.2);
        EXPECT_LE(career.ShareBought(), 0.7);
      }
      career.Win(restaurant.levels[id.level - 1]);
    }
    EXPECT_EQ(career.ShareBought(), 1);
  }
}

}  // namespace
}  // namespace dravola
