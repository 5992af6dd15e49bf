/*
 * Reads one entry of a kitchen file and checks it against the catalogue, the food factory and the
 * pictures. The constructor settles the machine and ingredient ids first, and IsUnlocked and
 * Picture then work from them and the player's progress. Wrong data ends in Fail on the field
 * concerned.
 */
#include "game/kitchen/station_entry.h"

#include <fmt/core.h>

#include "engine/draw/pictures.h"
#include "engine/text/text.h"
#include "game/dining/food/food_factory.h"
#include "game/dining/level_tally.h"
#include "game/foundation/catalogue/level_data.h"
#include "game/foundation/player/progress_store.h"

namespace dravola {
namespace {

// With machine level 2 and food level 3, "pan_{machine}_{food}" becomes "pan_2_3".
std::string Filled(std::string pattern, int machineLevel, int foodLevel, int count) {
  pattern = Replaced(std::move(pattern), "{machine}", std::to_string(machineLevel));
  pattern = Replaced(std::move(pattern), "{food}", std::to_string(foodLevel));
  return Replaced(std::move(pattern), "{count}", std::to_string(count));
}

}  // namespace

StationEntry::StationEntry(Kitchen& kitchen, Field fields, IdFields ids) : kitchen(kitchen), fields(std::move(fields)) {
  const RestaurantData& restaurant = *kitchen.Store().GetRestaurantById(kitchen.File().Restaurant());
  // The parameter `fields` was moved from and hides the member of that name in this body, so
  // fields are read through (*this)[...]. An empty key means that the type has no such id. An
  // optional field that is left out keeps its id at 0.
  const auto isGiven = [&](std::string_view key) { return !key.empty() && (!ids.isOptional || (*this)[key].Exists()); };
  if (isGiven(ids.machine)) {
    machineId = (*this)[ids.machine].As<int>();
    if (!restaurant.GetMachine(machineId)) (*this)[ids.machine].Fail("the catalogue has no such machine");
  }
  if (isGiven(ids.ingredient)) {
    ingredientId = (*this)[ids.ingredient].As<int>();
    if (!restaurant.GetIngredient(ingredientId)) (*this)[ids.ingredient].Fail("the catalogue has no such ingredient");
  }
}

int StationEntry::DishId(const Field& field) {
  const int id = field.As<int>();
  if (!FoodFactory::Instance().FindDish(id)) field.Fail("the kitchen has no such dish");
  return id;
}

bool StationEntry::IsUnlocked() const {
  ProgressStore& store = kitchen.Store();
  const int levelId = CurrentLevel().id;
  // An id of 0 asks nothing of the store, so a station with neither machine nor ingredient is
  // unlocked in every level.
  return (machineId == 0 || store.IsMachineUnlocked(machineId, levelId)) &&
         (ingredientId == 0 || store.IsIngredientUnlocked(ingredientId, levelId));
}

std::string StationEntry::Picture(std::string_view key, int count) const {
  if (!fields[key].Exists()) return {};
  const std::string pattern = kitchen.File().kitchen["art"].As<std::string>() + "/" + fields[key].As<std::string>();
  // A picture that only an upgrade would bring out is missed now, not by the player who buys it.
  for (int level = 1; level <= kMaxUpgradeLevel; ++level) {
    const std::string name = Filled(pattern, level, level, level);
    if (!Pictures::Instance().Has(name)) fields[key].Fail("no such picture: " + name);
  }
  const ProgressStore& store = kitchen.Store();
  // Keeps the numbers within the range checked above: a count of 0 is drawn as 1, and one above
  // kMaxUpgradeLevel as the highest.
  const auto drawn = [](int level) { return std::clamp(level, 1, kMaxUpgradeLevel); };
  return Filled(pattern, drawn(store.GetMachineLevel(machineId)), drawn(store.GetIngredientLevel(ingredientId)),
                drawn(count));
}

std::vector<Vec2> StationEntry::Points(std::string_view key, std::size_t count) const {
  auto points = fields[key].ListOf<Vec2>();
  // A list that is too long fails as well as one that is too short, so callers can index up to
  // `count` without a check of their own.
  if (points.size() != count) fields[key].Fail(fmt::format("expected {} points", count));
  return points;
}

}  // namespace dravola
