/*
 * Holds at most one dish, and keeps isTappable in step with it through Show and Clear. Dishes come
 * in by StoreCookedFood, are replaced by AddIngredient, and leave by a tap or, with the booster,
 * from Update.
 */
#include "game/kitchen/plates/serve_plate_controller.h"

#include "game/dining/customers/customer_factory.h"
#include "game/dining/food/food_factory.h"
#include "game/dining/level_tally.h"
#include "game/foundation/audio_controller.h"
#include "game/foundation/catalogue/item_type.h"
#include "game/kitchen/effects.h"
#include "game/kitchen/station_entry.h"

namespace dravola {
namespace {

// The pizza peels: what lies on them is still raw.
constexpr int kNeverAutoServes = 5235;
constexpr float kJumpSeconds = 0.18f;
constexpr float kJumpHeight = 50;

}  // namespace

ServePlateController::ServePlateController(const StationEntry& entry)
    : Station(entry), id(entry["id"].As<int>()), foodPlace(AddFoodPlace(foodAt)) {
  isTappable = false;
}

bool ServePlateController::StoreCookedFood(int dishId) {
  // An occupied plate refuses before anything is spawned, so no dish is left without an owner.
  if (activeFood != nullptr) return false;
  Food* dish = FoodFactory::Instance().SpawnFoodById(dishId, foodPlace);
  if (dish != nullptr) Show(*dish, "plate");
  return dish != nullptr;
}

bool ServePlateController::Receive(int dishId, Vec2 from) {
  if (!StoreCookedFood(dishId)) return false;
  // In the air it passes over the other stations.
  foodPlace.SetParent(kitchen.Overlay());
  const auto fly = [this, from](float t) {
    foodPlace.SetWorldPosition(Lerp(from, FoodPosition(), t) - Vec2{0, kJumpHeight * ease::Arch(t)});
  };
  // Puts the dish at its starting point right away, so it is not seen on the plate before the jump
  // begins.
  fly(0);
  Animate(kJumpSeconds, ease::Linear, fly).Key("jump").Then([this] {
    // The flight changed both parent and position, so both are put back; the place would otherwise
    // stay in the overlay, above the stations.
    foodPlace.SetParent(look);
    foodPlace.position = foodAt;
  });
  return true;
}

bool ServePlateController::AddIngredient(int ingredientId) {
  // An empty plate and an ingredient that does not fit both give null, and the dish stays as it
  // was.
  Food* merged = activeFood ? activeFood->MergeFood(ingredientId) : nullptr;
  if (merged == nullptr) return false;
  Show(*merged, "topping");
  ShowPuff(kitchen.Overlay(), FoodPosition());
  return true;
}

void ServePlateController::Show(Food& dish, const std::string& sound) {
  activeFood = &dish;
  isTappable = true;
  dish.PlayAppear();
  PlaySfx(sound);
}

void ServePlateController::ServeFood() {
  // A dish that does not leave on the tap stays on the plate and remains tappable.
  if (activeFood == nullptr || !activeFood->OnClick()) return;
  PlaySfx("serve");
  Clear();
}

void ServePlateController::Clear() {
  // Only forgets the dish and does not dispose of it, so the caller must have seen it off already.
  activeFood = nullptr;
  isTappable = false;
}

void ServePlateController::Update() {
  if (IsBoosterActive(ItemType::AutoServe) && AutoServe()) ShowAutoServe(kitchen.Overlay(), FoodPosition());
}

bool ServePlateController::AutoServe() {
  if (id == kNeverAutoServes || !activeFood || !CustomerFactory::Instance().CheckFood(activeFood->FoodId()))
    return false;
  // Named with its class so that an override of ServeFood in a derived plate is not called from
  // here.
  ServePlateController::ServeFood();
  return true;
}

}  // namespace dravola
