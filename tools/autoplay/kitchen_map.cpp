/*
 * Reads the wiring of a kitchen once, in the constructor, into lists the planner can search.
 * Toppings, machines and holders each fill in their part of a Supply, which Entry finds or creates
 * by food id, so several stations can describe one ingredient. Drinks and trays become counters.
 * The dishes are read at the end, because they are worked out for the supplies found by then; one
 * added later would have no base and no merges.
 */
#include "autoplay/kitchen_map.h"

#include "game/dining/food/food_factory.h"
#include "game/kitchen/kitchen.h"
#include "game/kitchen/machines/drink_machines.h"
#include "game/kitchen/machines/machine_groups.h"
#include "game/kitchen/machines/pizza_machine.h"
#include "game/kitchen/plates/trays.h"
#include "game/kitchen/supplies/bun_sources.h"
#include "game/kitchen/supplies/ingredient_holder.h"
#include "game/kitchen/supplies/topping_ingredient.h"

namespace dravola {
namespace {

// Works on a copy, so the station's own list keeps its inactive plates.
std::vector<ServePlateController*> InUse(std::vector<ServePlateController*> plates) {
  std::erase_if(plates, [](const Node* plate) { return !plate->IsActive(); });
  return plates;
}

bool Has(const FoodBase& dish, int ingredientId) { return std::ranges::count(dish.ingredientIds, ingredientId) > 0; }

}  // namespace

int Counter::Portions() const {
  int portions = 0;
  for (const Station* holder : holders) portions += holder->Portions();
  return portions;
}

KitchenMap::KitchenMap(const Kitchen& kitchen) {
  // Trays are left out, as they hold several portions; ReadBatch lists them as counters or as a
  // supply's tray.
  for (ServePlateController* plate : kitchen.Plates()) {
    if (dynamic_cast<Tray*>(plate) == nullptr) plates.push_back(plate);
  }
  for (ToppingIngredient* topping : kitchen.Toppings()) {
    Supply& supply = Entry(topping->FoodId());
    supply.plates = InUse(topping->Plates());
    supply.addsToDish = true;
    supply.box = topping;
  }
  ReadMachines(kitchen);
  // A holder is known by the food of its first machine, so it must have one. A tap on it starts
  // one of those machines.
  for (IngredientHolder* holder : kitchen.Holders()) Entry(holder->Machines().front()->FoodId()).starter = holder;
  ReadDrinks(kitchen);
  ReadDishes();
}

// The reference points into a vector: it holds until Entry is called with a new id, which may move
// the supplies.
Supply& KitchenMap::Entry(int foodId) {
  const auto found = std::ranges::find(supplies, foodId, &Supply::foodId);
  if (found != supplies.end()) return *found;
  supplies.emplace_back().foodId = foodId;
  return supplies.back();
}

void KitchenMap::ReadMachines(const Kitchen& kitchen) {
  for (Machine* machine : kitchen.Machines()) {
    // An oven bakes a whole dish and not an ingredient, so it gets no supply.
    if (auto* oven = dynamic_cast<PizzaMachine*>(machine)) {
      ovens.push_back(oven);
      continue;
    }
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): a kitchen lists no empty places, whatever a cast answers.
    Supply& supply = Entry(machine->FoodId());
    // Machines for the same food share the entry: their burners add up, while the plates are those
    // of the machine read last.
    supply.plates = InUse(machine->Plates());
    if (auto* burner = dynamic_cast<BurningMachine*>(machine)) {
      supply.burners.push_back(burner);
      supply.addsToDish = burner->AddsToDish();
    } else if (auto* batch = dynamic_cast<BatchMachine*>(machine)) {
      ReadBatch(*batch);
    } else if (dynamic_cast<BunMachine*>(machine) != nullptr) {
      supply.box = machine;
    }
  }
}

void KitchenMap::ReadBatch(BatchMachine& machine) {
  using enum BatchMachine::Starter;
  Supply& supply = Entry(machine.FoodId());
  supply.batch = &machine;
  // A machine started in another way gets no starter here, and the planner starts nothing that has
  // none.
  if (machine.StartedBy() == Tap || machine.StartedBy() == TapWithFreePlate) supply.starter = &machine;

  for (ServePlateController* plate : InUse(machine.Plates())) {
    if (auto* side = dynamic_cast<AsparagusIngredientPlate*>(plate)) {
      // The batch lands on the side tray, and a tap there moves a portion on. The tray thus
      // becomes the box, and the plates behind it replace the machine's as the place where the
      // ingredient lands.
      supply.box = supply.tray = side;
      supply.plates = InUse(side->Plates());
      supply.addsToDish = true;
    } else if (dynamic_cast<Tray*>(plate) != nullptr) {
      counters.push_back({supply.foodId, plate, {plate}});
    }
  }
}

void KitchenMap::ReadDrinks(const Kitchen& kitchen) {
  for (WineMachine* cask : kitchen.FindAll<WineMachine>()) counters.push_back({cask->FoodId(), cask, {cask}});
  for (MultiWaterMachine* group : kitchen.FindAll<MultiWaterMachine>()) {
    const auto spouts = group->MachinesInReach();
    // The group takes the tap while its spouts hold the portions. The first spout names the drink,
    // so there must be at least one in reach.
    counters.push_back({spouts.front()->FoodId(), group, {spouts.begin(), spouts.end()}});
  }
}

void KitchenMap::ReadDishes() {
  const FoodFactory& factory = FoodFactory::Instance();
  for (Supply& supply : supplies) {
    for (const FoodBase& dish : factory.Dishes()) {
      // The first ingredient of a dish is its base. Dishes that are not ordered have no say in
      // this, but they do count for the merges below, as steps on the way to an ordered one.
      if (dish.isOrdered && Has(dish, supply.foodId)) supply.baseId = dish.ingredientIds.front();
      std::vector<int> ids = dish.ingredientIds;
      ids.push_back(supply.foodId);
      // A mixture that is no dish leaves no entry, and With answers null for it.
      if (const FoodBase* merged = factory.FindDish(factory.GetMergeFoodId(ids))) {
        merges[{dish.foodId, supply.foodId}] = merged;
      }
    }
    // If the ordered dishes on base 1 are 1+2 and 1+2+3, then 1 and 2 are staples and 3 is not: a
    // dish without it is ordered too.
    supply.isStaple = std::ranges::all_of(factory.Dishes(), [&supply](const FoodBase& dish) {
      return !dish.isOrdered || dish.ingredientIds.front() != supply.baseId || Has(dish, supply.foodId);
    });
  }
}

const Supply* KitchenMap::SupplyOf(int foodId) const {
  const auto found = std::ranges::find(supplies, foodId, &Supply::foodId);
  return found == supplies.end() ? nullptr : &*found;
}

const FoodBase* KitchenMap::With(const FoodBase& dish, int ingredientId) const {
  const auto found = merges.find({dish.foodId, ingredientId});
  return found == merges.end() ? nullptr : found->second;
}

// Tries the missing ingredients in whatever order has a dish at each step, as some steps may have
// none. From one ingredient to three takes two steps. At equal size only the same dish will do,
// which also ends the search.
bool KitchenMap::CanGrow(const FoodBase& from, const FoodBase& to) const {
  if (from.Size() >= to.Size()) return from.foodId == to.foodId;
  return std::ranges::any_of(to.ingredientIds, [&](int ingredientId) {
    const FoodBase* next = With(from, ingredientId);
    return next != nullptr && CanGrow(*next, to);
  });
}

}  // namespace dravola
