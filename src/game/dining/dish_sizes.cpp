/*
 * Tells whether a level's kitchen can already serve an ordered dish of the given size, loading a
 * scene's dishes on first need.
 */
#include "game/dining/dish_sizes.h"

#include "game/dining/kitchen_file.h"
#include "game/foundation/player/progress_store.h"

namespace dravola {

bool DishSizes::operator()(LevelId reached, int size) {
  const auto* restaurant = ProgressStore::Of(IsEventChapter(reached.chapter)).GetRestaurantById(reached.chapter);
  if (restaurant == nullptr) return true;
  const std::string& scene = restaurant->sceneName;
  if (!dishesByScene.contains(scene)) {
    // A missing kitchen is not remembered, so it is looked for again on the next call.
    if (!KitchenFile::Exists(scene)) return true;
    dishesByScene[scene] = DiningData::Load(scene).dishes;
  }

  const auto isUnlocked = [&](int ingredientId) {
    const IngredientData* ingredient = restaurant->GetIngredient(ingredientId);
    return ingredient != nullptr && ingredient->IsUnlocked(reached.level);
  };
  // One locked or unknown ingredient rules a dish out, however many others are unlocked.
  return std::ranges::any_of(dishesByScene[scene], [&](const FoodBase& dish) {
    return dish.isOrdered && dish.Size() == size && std::ranges::all_of(dish.ingredientIds, isUnlocked);
  });
}

}  // namespace dravola
