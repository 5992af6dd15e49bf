/*
 * Loads every restaurant in the assets with its ordered dishes, its levels and its zone.
 * ReadShippedRestaurants goes through the two folders and hands each file to ReadRestaurant, which
 * parses the catalogue first, because the scene name and the id in it lead to the rest. Zones and
 * levels have no list of their own: both are found by counting up until a file is missing.
 */
#include "balance/shipped.h"

#include <fmt/core.h>

#include "engine/draw/pictures.h"
#include "game/foundation/remote/remote_keys.h"
#include "game/menu/zones/zones.h"
#include "hosts/desktop/system/disk_assets.h"

namespace dravola {
namespace {

int ZoneOf(const Assets& assets, int restaurant) {
  for (int zone = 0;; ++zone) {
    const std::string file = fmt::format("maps/zone{}.json", zone);
    // The first missing zone file ends the search, so the zones must be numbered without a gap.
    if (!assets.Read(file)) return -1;
    for (const Field& place : assets.ReadData(file)["restaurants"].Items()) {
      if (place["id"].As<int>() == restaurant) return zone;
    }
  }
}

ShippedRestaurant ReadRestaurant(const Assets& assets, const std::string& file) {
  ShippedRestaurant restaurant;
  restaurant.catalogue = RestaurantData::Parse(assets.ReadData(file));
  restaurant.dishes = DiningData::Load(restaurant.catalogue.sceneName).dishes;
  std::erase_if(restaurant.dishes, [](const FoodBase& dish) { return !dish.isOrdered; });
  restaurant.zone = ZoneOf(assets, restaurant.catalogue.id);
  // A gap in the numbers would hide all later levels. Since none is skipped, level n is at index n
  // - 1.
  for (LevelId level{restaurant.catalogue.id, 1}; assets.Read(LevelFileOf(level)); ++level.level) {
    restaurant.levels.push_back(LevelData::Parse(assets.ReadData(LevelFileOf(level))));
  }
  return restaurant;
}

}  // namespace

int ShippedRestaurant::UnlockOf(const FoodBase& dish) const {
  int level = 1;
  for (const int id : dish.ingredientIds) {
    // The latest ingredient decides: unlocks of 1, 4 and 7 give 7. An id that is no ingredient of
    // the catalogue does not count, and a dish without any known one is there from level 1.
    if (const IngredientData* ingredient = catalogue.GetIngredient(id)) level = std::max(level, ingredient->unlock);
  }
  return level;
}

std::vector<ShippedRestaurant> ReadShippedRestaurants() {
  const DiskAssets assets;
  const Pictures pictures;  // a kitchen file is checked against them
  std::vector<ShippedRestaurant> restaurants;
  for (const char* folder : {"text/RestaurantsData", "text/Events/RestaurantsData"}) {
    for (const std::string& name : assets.List(folder)) {
      restaurants.push_back(ReadRestaurant(assets, fmt::format("{}/{}.json", folder, name)));
    }
  }
  // Event restaurants come last only as long as their ids are the highest.
  std::ranges::sort(restaurants, {}, [](const ShippedRestaurant& restaurant) { return restaurant.catalogue.id; });
  return restaurants;
}

std::string LevelFileOf(LevelId level) {
  return fmt::format("{}/{}.json", IsEventChapter(level.chapter) ? kEventLevelsFolder : kLevelsFolder,
                     remote_key::Level(level));
}

int ShippedLastRestaurant() {
  const DiskAssets assets;
  return zones::LastRestaurant();
}

}  // namespace dravola
