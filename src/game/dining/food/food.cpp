/*
 * Settles what becomes of a dish when it is tapped or given another ingredient: served, replaced
 * by a bigger dish, thrown away or merely bumped. Each way of leaving ends in DisposeFood, which
 * clears the tap state before the node goes back to the factory's pool.
 */
#include "game/dining/food/food.h"

#include "game/dining/customers/customer_factory.h"
#include "game/dining/food/dish_picture.h"
#include "game/dining/food/food_factory.h"
#include "game/foundation/player/progress_store.h"

namespace dravola {

Food::Food(const FoodBase& foodBase) : foodBase(foodBase), picture(Add<DishPicture>(foodBase)) {}

int Food::GetFoodValue(bool isEvent) const { return ProgressStore::Of(isEvent).GetFoodValue(IngredientIds()); }

void Food::DisposeFood() {
  // The next dish made from this one must not take its first tap for a second.
  clickTimeStamp = kNever;
  isToss = false;
  FoodFactory::Instance().DisposeFood(*this);
}

void Food::PlayAppear() { picture.Play("FoodAppear"); }

Food* ComonFood::MergeFood(int id) {
  FoodFactory& factory = FoodFactory::Instance();
  std::vector<int> ids = IngredientIds();
  ids.push_back(id);
  // Spawned before this dish is disposed of, because the pool moves a disposed node under its
  // keeper and Parent() would then name the wrong place.
  Food* merged = factory.SpawnFoodById(factory.GetMergeFoodId(ids), *Parent());
  if (merged != nullptr) DisposeFood();
  return merged;
}

bool ComonFood::OnClick() {
  CustomerFactory& customers = CustomerFactory::Instance();
  if (customers.CheckFood(FoodId())) {
    customers.ServeFood(*this);
  } else if (Time::Now() - clickTimeStamp < kDoubleTapSeconds && !isToss) {
    FoodFactory::Instance().foodTossed.Raise(FoodId());
  } else {
    PlayAppear();
    // Taps at 10.0 and 10.4 seconds throw the dish away; at 10.0 and 10.5 the second tap only
    // starts the wait anew.
    clickTimeStamp = Time::Now();
    return false;
  }
  DisposeFood();
  return true;
}

}  // namespace dravola
