/*
 * Adds a whole dish to the burning machine's cycle: Load notes which dish is to be baked,
 * FillIngredent starts the batch and spawns the pizza, and Empty clears both again. The dish id
 * and the pizza belong to one batch and are reset together.
 */
#include "game/kitchen/machines/pizza_machine.h"

#include "game/dining/customers/customer_factory.h"
#include "game/dining/food/food_factory.h"
#include "game/dining/level_tally.h"
#include "game/foundation/audio_controller.h"
#include "game/foundation/catalogue/item_type.h"
#include "game/kitchen/effects.h"
#include "game/kitchen/station_entry.h"

namespace dravola {
namespace {

constexpr BurningMachine::Member kOven{
    .name = "PizzaMachine", .taps = BurningMachine::Taps::Always, .hasCookingSound = false};

}  // namespace

PizzaMachine::PizzaMachine(const StationEntry& entry) : BurningMachine(entry, kOven) {
  for (const Field& dish : entry["cookableFoodIds"].Items()) cookableFoodIds.push_back(StationEntry::DishId(dish));
}

bool PizzaMachine::Bakes(int dishId) const { return std::ranges::count(cookableFoodIds, dishId) > 0; }

bool PizzaMachine::Load(int dishId) {
  // A pizza that is turned away must not take the place of the one inside.
  if (!IsMachineStandby() || !Bakes(dishId)) return false;
  // Set before the call below, which reads it both to check the dish and to spawn it.
  activeFoodId = dishId;
  return FillIngredent();
}

bool PizzaMachine::FillIngredent() {
  // The base starts its batch only if the dish can be baked, and a pizza is spawned only if the
  // base took it.
  if (!Bakes(activeFoodId) || !BurningMachine::FillIngredent()) return false;
  pizza = FoodFactory::Instance().SpawnFoodById(activeFoodId, foodPlace);
  return true;
}

void PizzaMachine::OnSelect() {
  antiOverCookEffect.SetActive(false);
  BurningMachine::OnSelect();
}

void PizzaMachine::Step() {
  // HandOver stands last because it really serves the pizza; it must not run unless the food is
  // done and the booster is on.
  if (State() == MachineStates::Completed && IsBoosterActive(ItemType::AutoServe) && HandOver()) {
    Empty();
    ShowAutoServe(kitchen.Overlay(), FoodPosition());
  } else {
    BurningMachine::Step();
  }
}

bool PizzaMachine::HandOver() {
  CustomerFactory& customers = CustomerFactory::Instance();
  if (!customers.CheckFood(activeFoodId)) return false;
  customers.ServeFood(*pizza);
  PlaySfx("serve");
  return true;
}

void PizzaMachine::Empty() {
  // There may be no pizza to dispose of, so emptying an oven without one is harmless here.
  if (Food* gone = std::exchange(pizza, nullptr)) gone->DisposeFood();
  activeFoodId = 0;
  BurningMachine::Empty();
}

}  // namespace dravola
