// Knows the dishes of the restaurant, and makes and pools them.
#pragma once

#include <span>

#include "engine/core/signal.h"
#include "engine/core/singleton.h"
#include "game/dining/food/food.h"
#include "game/dining/pool.h"

namespace dravola {

class FoodFactory : public Node, public Singleton<FoodFactory> {
 public:
  static constexpr int kNoFood = -1;

  explicit FoodFactory(std::vector<FoodBase> dishes) : dishes(std::move(dishes)) {}

  // The ordered ones first, then the unfinished.
  const std::vector<FoodBase>& Dishes() const { return dishes; }
  // Null when there is no such dish.
  const FoodBase* FindDish(int id) const;
  // The dish that these ingredients make, or kNoFood.
  int GetMergeFoodId(std::span<const int> ids) const;

  // At the origin of `parent`, at scale 1; null when there is no such dish.
  Food* SpawnFoodById(int id, Node& parent);
  void DisposeFood(Food& food) { foodsPool.Put(food.FoodId(), food); }

  // With the id of a dish that the player's second tap throws away. The bin listens.
  Signal<int> foodTossed;

 private:
  std::vector<FoodBase> dishes;
  Pool<Food> foodsPool{*this};
};

}  // namespace dravola
