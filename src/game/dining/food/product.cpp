/*
 * Shows ordered dishes as pooled pictures and picks the dishes that may be ordered in the level
 * being played. ProductFactory places a product on the canvas under a parent; SetParent then hands
 * it to another slot, where it glides to the origin.
 */
#include "game/dining/food/product.h"

#include "game/dining/food/dish_picture.h"
#include "game/dining/food/food_factory.h"
#include "game/dining/level_tally.h"
#include "game/foundation/catalogue/level_data.h"
#include "game/foundation/player/progress_store.h"

namespace dravola {

Product::Product(const FoodBase& foodBase) : foodBase(foodBase), picture(Add<DishPicture>(foodBase)) {}

void Product::SetParent(Node& slot) {
  constexpr float kGlideSpeed = 5 * kPixelsPerUnit;
  Node::SetParent(slot);
  // The time grows with the distance, so the average speed stays the same: 10 units take 2
  // seconds.
  MoveTo({}, Length(position) / kGlideSpeed, ease::InSine).Key("glide");
}

void Product::PlayAppear() { picture.Play("FoodAppear"); }

void Product::Dispose() { ProductFactory::Instance().DisposeProduct(*this); }

Product& ProductFactory::SpawnProductById(int id, Vec2 originPos, Node& parent) {
  Product* pooled = productsPool.Take(id, parent);
  Product& product = pooled ? *pooled : parent.Add<Product>(*FoodFactory::Instance().FindDish(id));
  // Place and scale are set last because Take resets both on a pooled product.
  product.SetWorldPosition(originPos);
  product.SetScale(Product::kOriginScale);
  return product;
}

std::vector<int> ProductFactory::GetProductByType(int type) const {
  std::vector<int> ids;
  for (const FoodBase& dish : FoodFactory::Instance().Dishes()) {
    if (dish.isOrdered && dish.Size() == type && IsProductUnlock(dish)) ids.push_back(dish.foodId);
  }
  return ids;
}

bool ProductFactory::IsProductUnlock(const FoodBase& dish) const {
  // A single locked ingredient keeps the whole dish from being ordered.
  return std::ranges::all_of(dish.ingredientIds, [this](int id) {
    return ProgressStore::Of(isEvent).IsIngredientUnlocked(id, CurrentLevel().id);
  });
}

}  // namespace dravola
