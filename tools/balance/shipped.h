// The restaurants and levels in the assets, read with no game running.
#pragma once

#include <string>
#include <vector>

#include "game/dining/dining_data.h"
#include "game/foundation/catalogue/level_data.h"
#include "game/foundation/catalogue/restaurant_data.h"

namespace dravola {

struct ShippedRestaurant {
  // The level from which the dish can be made.
  int UnlockOf(const FoodBase& dish) const;
  bool IsInLastThird(int level) const { return 3 * level > 2 * catalogue.LevelCount(); }

  RestaurantData catalogue;
  // Those that customers order.
  std::vector<FoodBase> dishes;
  // From level 1, as far as there are files.
  std::vector<LevelData> levels;
  // From 0; -1 for an event restaurant.
  int zone = -1;
};

// The event restaurants come last. Throws DataError.
std::vector<ShippedRestaurant> ReadShippedRestaurants();

// The last restaurant on the zone maps.
int ShippedLastRestaurant();

// Within the assets.
std::string LevelFileOf(LevelId level);

}  // namespace dravola
