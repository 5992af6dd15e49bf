/*
 * Finds dishes by id and spawns them, taking a pooled node before making a new one; merging relies
 * on a dish's id being the sum of its ingredients' ids.
 */
#include "game/dining/food/food_factory.h"

#include <numeric>

namespace dravola {

const FoodBase* FoodFactory::FindDish(int id) const {
  const auto found = std::ranges::find(dishes, id, &FoodBase::foodId);
  return found == dishes.end() ? nullptr : &*found;
}

int FoodFactory::GetMergeFoodId(std::span<const int> ids) const {
  // Ingredients 100 and 20 look for dish 120.
  const FoodBase* dish = FindDish(std::reduce(ids.begin(), ids.end()));
  // Other ingredients may happen to add up to the same id.
  const auto belongs = [dish](int id) { return std::ranges::count(dish->ingredientIds, id) > 0; };
  // The null test has to come first, since `belongs` reads through `dish`.
  return dish != nullptr && std::ranges::all_of(ids, belongs) ? dish->foodId : kNoFood;
}

Food* FoodFactory::SpawnFoodById(int id, Node& parent) {
  if (Food* pooled = foodsPool.Take(id, parent)) return pooled;
  const FoodBase* dish = FindDish(id);
  if (dish == nullptr) return nullptr;
  if (dish->isCoffee) return &parent.Add<Coffee>(*dish);
  return &parent.Add<ComonFood>(*dish);
}

}  // namespace dravola
