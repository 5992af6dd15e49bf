/*
 * Gives each open order the food in the kitchen that can fill it, without promising an oven, a
 * plate or a counter portion twice. WriteTickets first lists all the orders, then makes two passes
 * in which every ticket checks the claims of the others through the shared list. The tickets point
 * into the map, counters included, so the map must outlive them.
 */
#include "autoplay/tickets.h"

#include "game/dining/customers/customer_controller.h"
#include "game/dining/food/food_factory.h"
#include "game/kitchen/machines/pizza_machine.h"
#include "game/kitchen/plates/serve_plate_controller.h"

namespace dravola {
namespace {

using Tickets = std::vector<Ticket>;

void FindFinished(Ticket& ticket, const Tickets& all, const KitchenMap& map) {
  const int foodId = ticket.dish->foodId;
  for (PizzaMachine* oven : map.ovens) {
    const bool isTaken = std::ranges::count(all, oven, &Ticket::oven) > 0;
    if (oven->ActiveFoodId() != foodId || oven->State() == MachineStates::Burned || isTaken) continue;
    // A finished oven replaces one that is still cooking, never the other way round.
    if (ticket.oven == nullptr || oven->State() == MachineStates::Completed) ticket.oven = oven;
  }
  for (const Counter& counter : map.counters) {
    // A counter serves as many tickets as it has portions: with 2 portions, the third ticket finds
    // 2 < 2 false.
    if (counter.foodId == foodId && std::ranges::count(all, &counter, &Ticket::counter) < counter.Portions()) {
      ticket.counter = &counter;
    }
  }
  for (ServePlateController* plate : map.plates) {
    // A plate is considered only if no oven or counter has the dish, and the first match ends the
    // search.
    if (ticket.IsPlaced()) return;
    if (DishOn(*plate) == ticket.dish && std::ranges::count(all, plate, &Ticket::plate) == 0) ticket.plate = plate;
  }
}

void FindUnfinished(Ticket& ticket, const Tickets& all, const KitchenMap& map) {
  int furthest = 0;
  for (ServePlateController* plate : map.plates) {
    const FoodBase* begun = DishOn(*plate);
    // Only a larger dish replaces the last find, so of sizes 1, 3 and 3 the second is kept.
    if (begun == nullptr || begun->Size() <= furthest || std::ranges::count(all, plate, &Ticket::plate) > 0) continue;
    if (!map.CanGrow(*begun, *ticket.dish)) continue;
    furthest = begun->Size();
    ticket.plate = plate;
  }
}

}  // namespace

bool Ticket::Lacks(int ingredientId) const {
  if (counter != nullptr || oven != nullptr || std::ranges::count(dish->ingredientIds, ingredientId) == 0) return false;
  return plate == nullptr || std::ranges::count(plate->ActiveFood()->IngredientIds(), ingredientId) == 0;
}

std::vector<Ticket> WriteTickets(const KitchenMap& map, const std::vector<const CustomerController*>& customers) {
  Tickets tickets;
  for (const CustomerController* customer : customers) {
    for (const int foodId : customer->FoodOrders()) {
      tickets.push_back({FoodFactory::Instance().FindDish(foodId), customer});
    }
  }
  for (Ticket& ticket : tickets) FindFinished(ticket, tickets, map);
  // Runs after all finished dishes are claimed. Otherwise an early order could build on a plate
  // that a later one wants as it is.
  for (Ticket& ticket : tickets) {
    if (!ticket.IsPlaced()) FindUnfinished(ticket, tickets, map);
  }
  return tickets;
}

const FoodBase* DishOn(const ServePlateController& plate) {
  return plate.ActiveFood() ? FoodFactory::Instance().FindDish(plate.ActiveFood()->FoodId()) : nullptr;
}

}  // namespace dravola
