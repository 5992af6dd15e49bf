/*
 * Decides on the next tap from the orders that have been noticed and the state of the stations.
 * Choose weighs rescuing, serving, working and waiting; Work goes through the chores in a fixed
 * order and takes the first that has a tap. The chores share a few questions: Demand and RoomSoon
 * say how much is wanted, Receiver where a portion would land, and PutOn, Start and Bin turn the
 * answer into a tap. An empty Choice means that there is nothing to do, so the search goes on to
 * the next candidate. Nothing is changed in the kitchen, and stations that have not been noticed
 * are left alone.
 */
#include "autoplay/planner.h"

#include "game/dining/combo_bar_controller.h"
#include "game/dining/customers/customer_factory.h"
#include "game/dining/food/food.h"
#include "game/dining/level_tally.h"
#include "game/foundation/catalogue/level_data.h"
#include "game/kitchen/machines/batch_machine.h"
#include "game/kitchen/machines/pizza_machine.h"
#include "game/kitchen/plates/pizza_plate.h"
#include "game/kitchen/plates/trays.h"

namespace dravola {
namespace {

using enum MachineStates;

// Seconds left, on a machine's clock and of a customer's patience, at which all else can wait.
constexpr float kAboutToBurn = 4.5f;
constexpr float kAboutToLeave = 7;
// A dish is kept back for a combo only while everybody has this share of patience: well clear of losing a heart.
constexpr float kPatienceForCombo = 0.78f;

bool IsForbidden(ConditionKind condition) { return CurrentLevel().ConditionType() == condition; }

// Standby and burned machines do not count, as neither can yield a portion.
bool HoldsFood(const Machine* machine) { return machine->State() == Working || machine->State() == Completed; }

// The portions on the burners or on the tray.
int InHand(const Supply& supply) {
  // Portions still cooking count too: burners that are working, completed and burned make 2. A
  // batch machine without a tray has no burners and counts as 0.
  return supply.tray ? supply.tray->Portions() : static_cast<int>(std::ranges::count_if(supply.burners, HoldsFood));
}

bool IsCooking(const Supply& supply) {
  return (supply.batch != nullptr && supply.batch->State() == Working) ||
         std::ranges::count(supply.burners, Working, &Machine::State) > 0;
}

// Null for a plain plate and also for a null pointer, which lets callers pass a ticket that has no
// plate.
PizzaMachine* OvenOf(const ServePlateController* plate) {
  const auto* peel = dynamic_cast<const PizzaPlate*>(plate);
  return peel ? &peel->Oven() : nullptr;
}

// The first of the items for which `choose` has a tap.
template <class Items, class Choose>
Planner::Choice FirstOf(const Items& items, Choose choose) {
  // The order of the items is their priority; later ones are not asked once a tap is found.
  for (const auto& item : items) {
    if (const Planner::Choice choice = choose(item)) return choice;
  }
  return {};
}

}  // namespace

// The tickets are written here and not refreshed, so a planner serves for one decision.
Planner::Planner(const KitchenMap& map, const Attention& attention, const PlayerSkill& skill, bool isLastMinute)
    : map(map),
      attention(attention),
      skill(skill),
      isLastMinute(isLastMinute),
      tickets(WriteTickets(map, attention.Customers())) {}

// A dish that is ready may be held back for a combo, and the time is then used for work. If there
// is no work either, it is served after all, unless more is about to be ready.
Planner::Choice Planner::Choose() const {
  if (const Choice rescue = SaveFromBurning()) return rescue;
  const Choice serve = Serve();
  if (serve && !IsWorthWaitingForCombo()) return serve;
  if (const Choice work = Work()) return work;
  return IsMoreComing() ? Choice() : serve;
}

// An impatient customer's dish is completed first. Spare food, cooking ahead and burned remains
// wait until the orders offer nothing to do.
Planner::Choice Planner::Work() const {
  // Dishes are finished before new ones are laid out, since a topping lands on the first dish that takes it.
  constexpr std::array kInOrder{&Planner::FinishForImpatient, &Planner::LoadOven,  &Planner::StartCooking,
                                &Planner::AddToDish,          &Planner::LayBase,   &Planner::MakeRoom,
                                &Planner::TakeOffSpare,       &Planner::CookAhead, &Planner::ClearBurned};
  return FirstOf(kInOrder, [this](auto work) { return (this->*work)(); });
}

Planner::Choice Planner::SaveFromBurning() const {
  const auto isAboutToBurn = [](const Machine* m) { return m->State() == Completed && m->TimeRemain() < kAboutToBurn; };
  return FirstOf(map.supplies, [&](const Supply& supply) -> Choice {
    if (std::ranges::none_of(supply.burners, isAboutToBurn)) return {};
    // Whoever's dish takes it: a portion on the wrong plate is better than a burned one.
    if (Receiver(supply) != nullptr) return PutOn(supply);
    // A dish is sacrificed only where burning breaks the level's condition. If something can be
    // served, that frees a plate without a loss.
    if (!IsForbidden(ConditionKind::NoBurnedFood) || Serve()) return {};
    // Searched from the back, so the dish given up is the one furthest from the first plate, where
    // portions land first.
    const auto last =
        std::ranges::find_if(supply.plates.rbegin(), supply.plates.rend(), &ServePlateController::ActiveFood);
    const bool hasEmptyPlate = std::ranges::any_of(supply.plates, &ServePlateController::HasRoom);
    // With an empty plate about, the food lacks a base and not room, and throwing a dish away
    // would not help.
    return hasEmptyPlate || last == supply.plates.rend() ? Choice() : Bin(**last);
  });
}

Planner::Choice Planner::Serve() const {
  return FirstOf(tickets, [this](const Ticket& ticket) {
    Station* station = ServedFrom(ticket);
    return station ? TapIfNoticed(*station) : Choice();
  });
}

Planner::Choice Planner::FinishForImpatient() const {
  return FirstOf(tickets,
                 [this](const Ticket& t) { return t.customer->RemainTime() < kAboutToLeave ? AddTo(t) : Choice(); });
}

Planner::Choice Planner::LoadOven() const {
  return FirstOf(tickets, [this](const Ticket& ticket) -> Choice {
    PizzaMachine* oven = OvenOf(ticket.plate);
    // The peel must carry exactly the ordered dish, since an unfinished pizza is not to be baked.
    if (oven == nullptr || DishOn(*ticket.plate) != ticket.dish || !attention.HasNoticed(*oven)) return {};
    // An oven that is not free gives a tap only when its contents are burned; otherwise Bin
    // declines and the pizza waits.
    return oven->IsMachineStandby() ? TapIfNoticed(*ticket.plate) : Bin(*oven);
  });
}

Planner::Choice Planner::StartCooking() const {
  const auto startIfShort = [this](int foodId) -> Choice {
    const Supply* supply = map.SupplyOf(foodId);
    // With 3 orders short of it, room for 2 soon and 1 on the burners, one more is started. With 2
    // on the burners none is, for the third would have nowhere to go.
    if (supply == nullptr || InHand(*supply) >= std::min(Demand(*supply), RoomSoon(*supply))) return {};
    if (const Choice start = Start(*supply)) return start;
    // No burner was free, perhaps because a burned portion blocks one; clearing it lets the next
    // thought start cooking.
    return FirstOf(supply->burners, [this](BurningMachine* burner) { return Bin(*burner); });
  };
  const Choice ordered =
      FirstOf(tickets, [&](const Ticket& t) { return FirstOf(t.dish->ingredientIds, startIfShort); });
  // The second round finds demand that no ticket names, such as the base for a stranded topping.
  return ordered ? ordered : FirstOf(map.supplies, [&](const Supply& supply) { return startIfShort(supply.foodId); });
}

Planner::Choice Planner::AddToDish() const {
  return FirstOf(tickets, [this](const Ticket& ticket) { return AddTo(ticket); });
}

Planner::Choice Planner::LayBase() const {
  // Food that goes onto a dish is no base and is left to AddToDish.
  const auto lay = [this](const Supply* s) { return s && !s->addsToDish && Demand(*s) > 0 ? PutOn(*s) : Choice(); };
  const Choice ordered = FirstOf(tickets, [&](const Ticket& t) { return lay(map.SupplyOf(t.dish->ingredientIds[0])); });
  return ordered ? ordered : FirstOf(map.supplies, [&](const Supply& supply) { return lay(&supply); });
}

Planner::Choice Planner::MakeRoom() const {
  return FirstOf(map.supplies, [this](const Supply& supply) -> Choice {
    // A plate is cleared only for a base that is wanted and has no room now or soon. The check for
    // an empty list comes before front() is used.
    if (supply.addsToDish || supply.plates.empty() || Demand(supply) == 0 || RoomSoon(supply) > 0) return {};
    // The first plate is the one that is in the way of the toppings.
    return Bin(*supply.plates.front());
  });
}

// Moves finished food from a burner to a plate that no ticket claims. Otherwise it would go on
// towards burning.
Planner::Choice Planner::TakeOffSpare() const {
  return FirstOf(map.supplies, [this](const Supply& supply) -> Choice {
    const ServePlateController* plate = supply.burners.empty() ? nullptr : Receiver(supply);
    return plate != nullptr && !IsSpokenFor(*plate) ? PutOn(supply) : Choice();
  });
}

Planner::Choice Planner::CookAhead() const {
  if (!skill.cooksAhead) return {};
  return FirstOf(map.supplies, [this](const Supply& supply) -> Choice {
    if (supply.batch != nullptr) return supply.batch->HasFreePlate() ? Start(supply) : Choice();
    // Only staples are prepared unasked, since they suit whatever is ordered on their base.
    const ServePlateController* plate = supply.isStaple ? Receiver(supply) : nullptr;
    if (plate == nullptr) return {};
    if (supply.burners.empty()) {
      // A pizza begun beside a busy oven would draw the toppings from the peels whose ovens are free.
      const PizzaMachine* oven = OvenOf(plate);
      return oven == nullptr || oven->IsMachineStandby() ? PutOn(supply) : Choice();
    }
    // Cooks up to the number of plates that would take it now: with two such plates and one
    // portion in hand, one more is started.
    const auto room = std::ranges::count_if(supply.plates, [&](const auto* each) { return Takes(*each, supply); });
    return InHand(supply) < room ? Start(supply) : Choice();
  });
}

// A burned oven goes first. Bin picks out the burned machines, so the others pass through without
// a tap.
Planner::Choice Planner::ClearBurned() const {
  const auto bin = [this](BurningMachine* machine) { return Bin(*machine); };
  const Choice oven = FirstOf(map.ovens, bin);
  return oven ? oven : FirstOf(map.supplies, [&](const Supply& supply) { return FirstOf(supply.burners, bin); });
}

// Called only when something can be served, so there is at least one ticket for front() to read.
bool Planner::IsWorthWaitingForCombo() const {
  constexpr int kCombo = ComboBarController::kFirstPaidCombo;
  if (!skill.aimsForCombos || isLastMinute) return false;
  // A combo that is already running must be kept up, and with the seats full nobody new can come
  // to add to one.
  if (ComboBarController::Instance().Combo() > 0 || CustomerFactory::Instance().FreeSeatCount() == 0) return false;
  const CustomerController& leastPatient = *tickets.front().customer;
  // A customer who waits 50 seconds must have more than 39 left. Once enough dishes stand ready
  // for the first paid combo, there is no reason to hold them longer.
  return leastPatient.RemainTime() > kPatienceForCombo * leastPatient.WaitTime() &&
         std::ranges::count_if(tickets, [this](const Ticket& ticket) { return ServedFrom(ticket); }) < kCombo;
}

bool Planner::IsMoreComing() const {
  const auto isReady = [this](const Ticket& ticket) { return ServedFrom(ticket) != nullptr; };
  const CustomerFactory& customers = CustomerFactory::Instance();
  // With every order ready, only a new customer could add to the combo, so it waits while they
  // still come and more than one seat is free.
  if (std::ranges::all_of(tickets, isReady)) return customers.IsWorking() && customers.FreeSeatCount() > 1;
  // Otherwise it waits only if there are orders enough for a combo and something they need is on
  // the fire.
  return std::ssize(tickets) >= ComboBarController::kFirstPaidCombo &&
         std::ranges::any_of(map.supplies, [this](const Supply& s) { return IsCooking(s) && Demand(s) > 0; });
}

// Tells what is ready, not whether the tap may be made; except for the portions on a counter,
// Serve checks that it was noticed.
Station* Planner::ServedFrom(const Ticket& ticket) const {
  if (ticket.oven != nullptr) return ticket.oven->State() == Completed ? ticket.oven : nullptr;
  if (ticket.counter != nullptr) {
    // Asked of the holders, because the station to tap may be a group that the attention does not
    // watch and would pass as noticed.
    const auto isSeen = [this](const Station* holder) {
      return holder->Portions() > 0 && attention.HasNoticed(*holder);
    };
    return std::ranges::any_of(ticket.counter->holders, isSeen) ? ticket.counter->station : nullptr;
  }
  // A finished pizza on its peel is still raw, so a plate with an oven is not ready for serving.
  const bool isReady = ticket.plate != nullptr && DishOn(*ticket.plate) == ticket.dish && !OvenOf(ticket.plate);
  return isReady ? ticket.plate : nullptr;
}

// A ticket that has a plate must have a dish on it, since the dish is used without a check.
Planner::Choice Planner::AddTo(const Ticket& ticket) const {
  if (ticket.plate == nullptr) return {};
  return FirstOf(ticket.dish->ingredientIds, [&](int ingredientId) -> Choice {
    const FoodBase* next = map.With(*DishOn(*ticket.plate), ingredientId);
    // An ingredient that fits now but leads away from the ordered dish is passed over.
    if (next == nullptr || !map.CanGrow(*next, *ticket.dish)) return {};
    // A spare dish further up may swallow the first helping; somebody else's must not.
    const Supply& supply = *map.SupplyOf(ingredientId);
    const ServePlateController* receiver = Receiver(supply);
    // If a spare dish takes this helping, a later one can reach the ticket's own plate.
    return receiver == ticket.plate || (receiver != nullptr && !IsSpokenFor(*receiver)) ? PutOn(supply) : Choice();
  });
}

Planner::Choice Planner::PutOn(const Supply& supply) const {
  const ServePlateController* receiver = Receiver(supply);
  // The plate must have been noticed as well, or the player would react to a change it has not yet
  // seen.
  if (receiver == nullptr || !attention.HasNoticed(*receiver)) return {};
  // An empty tray has nothing to give, although it is the box. A box without a tray is taken to
  // have enough.
  if (supply.box != nullptr) return supply.tray && InHand(supply) == 0 ? Choice() : TapIfNoticed(*supply.box);

  BurningMachine* oldest = nullptr;
  for (BurningMachine* burner : supply.burners) {
    // Of two finished portions with 3 and 6 seconds left, the one with 3 goes first, being closer
    // to burning.
    if (burner->State() == Completed && (!oldest || burner->TimeRemain() < oldest->TimeRemain())) oldest = burner;
  }
  return oldest ? TapIfNoticed(*oldest) : Choice();
}

Planner::Choice Planner::Start(const Supply& supply) const {
  // The machine is what must be seen to be free; the starter may be another station.
  const auto isFree = [this](const Machine* m) { return m && m->State() == Standby && attention.HasNoticed(*m); };
  if (supply.starter == nullptr) return {};
  // A batch that finds no plate free is lost, and the fryer does not even start.
  const bool canStart =
      supply.batch ? isFree(supply.batch) && supply.batch->HasFreePlate() : std::ranges::any_of(supply.burners, isFree);
  return canStart ? PlannedTap{supply.starter} : Choice();
}

// Throwing away takes a double tap, and the window for it differs between a peel and other plates.
// An empty plate gives no tap.
Planner::Choice Planner::Bin(ServePlateController& plate) const {
  if (IsForbidden(ConditionKind::NoThrownFood) || plate.ActiveFood() == nullptr) return {};
  return TapIfNoticed(plate, OvenOf(&plate) ? PizzaPlate::kDoubleTapSeconds : ComonFood::kDoubleTapSeconds);
}

// Gives a tap for burned food alone, so callers can hand over a machine in whatever state it is.
Planner::Choice Planner::Bin(BurningMachine& machine) const {
  if (IsForbidden(ConditionKind::NoThrownFood) || machine.State() != Burned) return {};
  return TapIfNoticed(machine, BurningMachine::kDoubleTapSeconds);
}

Planner::Choice Planner::TapIfNoticed(Station& station, float doubleWithin) const {
  return attention.HasNoticed(station) ? PlannedTap{&station, doubleWithin} : Choice();
}

// A base needs an empty plate. A topping needs a dish that becomes another known dish with it.
bool Planner::Takes(const ServePlateController& plate, const Supply& supply) const {
  if (!supply.addsToDish) return plate.HasRoom();
  const FoodBase* dish = DishOn(plate);
  return dish != nullptr && map.With(*dish, supply.foodId) != nullptr;
}

// A portion lands on the first plate that takes it, so the order of `supply.plates` must stay that
// of the station.
ServePlateController* Planner::Receiver(const Supply& supply) const {
  const auto first = std::ranges::find_if(supply.plates, [&](const auto* plate) { return Takes(*plate, supply); });
  return first == supply.plates.end() ? nullptr : *first;
}

bool Planner::IsSpokenFor(const ServePlateController& plate) const {
  return std::ranges::count(tickets, &plate, &Ticket::plate) > 0;
}

// Counts the tickets that lack the food. Without one, a topping that is on the burners and fits no
// plate still calls for 1 of its base; once that is laid, the demand is back at 0.
int Planner::Demand(const Supply& supply) const {
  const auto ordered = std::ranges::count_if(tickets, [&supply](const Ticket& t) { return t.Lacks(supply.foodId); });
  // A patty whose customer has gone still needs a bun under it.
  const auto isStranded = [&](const Supply& other) {
    return other.addsToDish && other.baseId == supply.foodId && std::ranges::any_of(other.burners, HoldsFood) &&
           Receiver(other) == nullptr;
  };
  return ordered > 0 ? static_cast<int>(ordered) : std::ranges::any_of(map.supplies, isStranded) ? 1 : 0;
}

// A claimed plate counts because it empties when its order is served. With one plate empty, one
// claimed and one holding a spare dish that cannot take the food, the answer is 2.
int Planner::RoomSoon(const Supply& supply) const {
  const auto hasRoomSoon = [&](const ServePlateController* plate) {
    return plate->HasRoom() || Takes(*plate, supply) || IsSpokenFor(*plate);
  };
  return static_cast<int>(std::ranges::count_if(supply.plates, hasRoomSoon));
}

}  // namespace dravola
