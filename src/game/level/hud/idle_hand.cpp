/*
 * Searches the kitchen for one station worth tapping: first something that can be served now, then
 * the next step towards an order, customer by customer. The search keeps no state and starts
 * afresh on each call. IdleHand repeats it after every five seconds without a press and lays its
 * hand on the answer, and a press hides the hand and restarts the count.
 */
#include "game/level/hud/idle_hand.h"

#include "engine/draw/image.h"
#include "engine/scene/input.h"
#include "game/dining/customers/customer_controller.h"
#include "game/dining/customers/customer_factory.h"
#include "game/dining/food/food.h"
#include "game/dining/food/product.h"
#include "game/kitchen/kitchen.h"
#include "game/kitchen/machines/machine.h"
#include "game/kitchen/plates/serve_plate_controller.h"
#include "game/kitchen/supplies/ingredient_holder.h"
#include "game/kitchen/supplies/topping_ingredient.h"

namespace dravola {
namespace {

template <class T, class Test>
T* First(const std::vector<T*>& stations, Test test) {
  const auto found = std::ranges::find_if(stations, test);
  return found == stations.end() ? nullptr : *found;
}

IngredientHolder* HolderOf(const Kitchen& kitchen, int ingredientId) {
  return First(kitchen.Holders(), [=](IngredientHolder* holder) { return holder->Id() == ingredientId; });
}

Node* ReadyToServe(const Kitchen& kitchen) {
  const CustomerFactory& customers = CustomerFactory::Instance();
  for (ServePlateController* plate : kitchen.Plates()) {
    if (plate->ActiveFood() && customers.CheckFood(plate->ActiveFood()->FoodId())) return plate;
  }
  // Finished food that also has an ingredient holder is passed over here. NextStepFor can still
  // point at its machine, when the food is the base of an ordered dish.
  return First(kitchen.Machines(), [&](Machine* machine) {
    return machine->State() == MachineStates::Completed && !HolderOf(kitchen, machine->FoodId()) &&
           customers.CheckFood(machine->FoodId());
  });
}

Node* NextStepFor(const Kitchen& kitchen, const FoodBase& dish) {
  // The first ingredient is taken as the base, so the list must not be empty.
  const int base = dish.ingredientIds.front();
  for (ServePlateController* plate : kitchen.Plates()) {
    const Food* food = plate->ActiveFood();
    if (food == nullptr || food->IngredientIds().front() != base) continue;
    for (ToppingIngredient* topping : kitchen.Toppings()) {
      // Ids add up: food 100 on a plate and a topping of 10 make the dish 110.
      if (food->FoodId() + topping->FoodId() == dish.foodId) return topping;
    }
  }
  // A new base needs a free plate. The test also holds for a kitchen without plates, which gets no
  // hint from here on.
  if (std::ranges::all_of(kitchen.Plates(), &ServePlateController::ActiveFood)) return nullptr;

  const auto maker = [&](MachineStates state) {
    return First(kitchen.Machines(),
                 [=](Machine* machine) { return machine->FoodId() == base && machine->State() == state; });
  };
  // A finished base comes first, then the holder if a machine for it stands idle, and a burned
  // machine last. If the machines for this base are all still working, the answer is null and the
  // search moves to the next order.
  if (Machine* done = maker(MachineStates::Completed)) return done;
  IngredientHolder* holder = HolderOf(kitchen, base);
  if (holder && maker(MachineStates::Standby)) return holder;
  return maker(MachineStates::Burned);
}

}  // namespace

Node* MostUsefulStation(const Kitchen& kitchen) {
  if (Node* station = ReadyToServe(kitchen)) return station;
  for (const CustomerController* customer : CustomerFactory::Instance().ActiveCustomers()) {
    for (const Product* order : customer->ActiveProducts()) {
      if (Node* station = NextStepFor(kitchen, order->foodBase)) return station;
    }
  }
  return nullptr;
}

IdleHand::IdleHand(const Kitchen& kitchen) : kitchen(kitchen), hand(Add("idle_hand")) {
  auto& ripple = hand.Add<Image>("fx/ring");
  auto& glove = hand.Add<Image>("ui/hand");
  Animate(0.9f, ease::Linear, [&ripple, &glove](float t) {
    glove.position = Vec2(26 * ease::Arch(t));
    ripple.SetScale(0.2f + 0.6f * t);
    ripple.alpha = 1 - t;
  }).Loop();
  hand.SetActive(false);
  Input::Instance().pressed.Connect(*this, [this](Vec2) {
    timeShowHand = 0;
    hand.SetActive(false);
  });
}

void IdleHand::Update() {
  // Before the first press the optional is empty, and the test stops there without adding
  // anything.
  if (!timeShowHand || (*timeShowHand += Time::Delta()) < kIdleSeconds) return;
  // The count starts again after each search, so an untouched screen is searched every five
  // seconds and the hand moves or hides as the kitchen changes.
  timeShowHand = 0;
  CanEnableInstructionHand();
}

bool IdleHand::CanEnableInstructionHand() {
  const Node* station = MostUsefulStation(kitchen);
  hand.SetActive(station != nullptr);
  // The station has a different parent, so the hand is placed by world position.
  if (station) hand.SetWorldPosition(station->WorldTapArea().Centre());
  return station != nullptr;
}

}  // namespace dravola
