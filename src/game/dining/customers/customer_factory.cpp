/*
 * A wave is one coroutine that goes through a list of orders: for each it waits for a free seat,
 * reserves it, times the entrance and spawns a customer. A seat is in freeSeats, or in
 * reservedSeat until its customer enters, or held by a customer, who gives it back through
 * ReleaseSeat. Customers are pooled by look, so a finished one is reused. Serving a dish and
 * looking up the shortest wait both re-sort activeCustomers, so its order is not the order of
 * arrival.
 */
#include "game/dining/customers/customer_factory.h"

#include "engine/scene/stage.h"
#include "game/dining/customers/order_factory.h"
#include "game/dining/customers/seat_controller.h"
#include "game/dining/food/food.h"
#include "game/dining/level_tally.h"
#include "game/foundation/audio_controller.h"
#include "game/foundation/catalogue/level_data.h"
#include "game/foundation/message_manager.h"
#include "game/foundation/player/progress_store.h"
#include "game/foundation/player/stored_keys.h"
#include "platform/settings.h"

namespace dravola {
namespace {

constexpr float kCounterEdge = -60;
// Just out of sight on either side.
constexpr std::array<Vec2, 2> kDoors{{{-1100, kCounterEdge}, {1100, kCounterEdge}}};
constexpr int kRightDoorPercent = 51;

constexpr std::array kLooks{100, 101, 102, 103, 104, 105, 106, 107, 108, 109, CustomerController::SANTA_SKIN_ID};
// The stored counter runs from 1 to 4 while the skin is being shown off; the fourth showing stores
// 5, which ends it.
constexpr int kShowOffLevels = 4;

constexpr float kTutorialSpeed = 2.75f;
constexpr float kTutorialWaitTime = 30;
// Near enough to have ordered when a tutorial points at the order, a second after the scene starts.
constexpr float kLastSteps = 150;

constexpr char kSpawnLoop[] = "spawn";
// A customer comes in only once whoever is on foot by the door has moved this far on: about a figure's width and a
// step, so that those who walk in one after the other never overlap.
constexpr float kWalkerSpacing = 260;

}  // namespace

CustomerFactory::CustomerFactory(const DiningData& data, Node& boards)
    : Node("customers"), isTut(data.isTut), tutorialCustomers(data.tutorialCustomers) {
  // The order of data.seats is kept, because a TutorialCustomer names its seat by index. freeSeats
  // is a separate list, since it changes order as seats are taken and given back.
  for (const float x : data.seats) seats.push_back(&boards.AddAt<SeatController>({x, kCounterEdge}));
  freeSeats = seats;
  std::ranges::copy_if(kLooks, std::back_inserter(customerIds), CustomerController::HasUnlock);
}

void CustomerFactory::Start() {
  for (const TutorialCustomer& customer : tutorialCustomers) {
    if (!customer.isLate) PlaceCustomer(customer);
  }
}

void CustomerFactory::CallLateCustomers() {
  for (const TutorialCustomer& customer : tutorialCustomers) {
    if (customer.isLate) PlaceCustomer(customer);
  }
}

CustomerController& CustomerFactory::PlaceCustomer(const TutorialCustomer& customer) {
  SeatController* seat = seats.at(static_cast<std::size_t>(customer.seat));
  std::erase(freeSeats, seat);
  // The customer comes from the door on the seat's own side. A seat at x = -300 uses the left
  // door: with byDoor the walk starts at -1100, otherwise 150 short of the seat, at -450. A seat
  // at exactly 0 counts as right.
  const std::size_t side = seat->position.x < 0 ? 0 : 1;
  const Vec2 start = customer.byDoor ? kDoors[side] : MoveTowards(seat->position, kDoors[side], kLastSteps);
  return SpawnCustomer(
      {start, kDoors[1 - side], seat, customer.orders, kTutorialSpeed, kTutorialWaitTime, customer.waitTimePercent});
}

// Waves

void CustomerFactory::StartLoop(std::optional<int> limitCustomers) {
  // Must come first: it returns a seat the old wave had reserved and clears isWorking, which is
  // set again below.
  StopLoop();
  auto orders = BuildOrders();
  // A limit can only shorten the wave: 3 keeps the first three of eight orders, 12 keeps all
  // eight, and a negative limit leaves none.
  if (limitCustomers && *limitCustomers < std::ssize(orders)) orders.resize(std::max(*limitCustomers, 0));
  // Raised before the routine runs, because an empty list reaches the end of SpawnLoop, where the
  // flag is cleared, without waiting.
  isWorking = true;
  Run(SpawnLoop(std::move(orders)), kSpawnLoop);
}

void CustomerFactory::StopLoop() {
  StopRoutines(kSpawnLoop);
  isWorking = false;
  // A routine stopped between reserving and spawning would otherwise leave the seat neither free
  // nor taken. Clearing the pointer keeps a second call from listing the seat twice.
  if (reservedSeat != nullptr) ReleaseSeat(*std::exchange(reservedSeat, nullptr));
}

void CustomerFactory::StopSpawn() {
  StopLoop();
  // The list is emptied first and the loop runs over its own copy, so a customer who calls
  // DisposeCustomer on being stopped cannot upset the iteration.
  const auto present = std::exchange(activeCustomers, {});
  for (auto customer = present.rbegin(); customer != present.rend(); ++customer) (*customer)->StopCustomer();
}

std::vector<std::vector<int>> CustomerFactory::BuildOrders() const {
  const LevelData& level = CurrentLevel();
  if (!level.HasHarderWaves()) return OrderFactory(level.GetCurrentWave(), level.GetFoodSpawnPercent(), false).orders;
  const bool isHarder = ProgressStore::Of(false).GetHighestLevel(level.chapter) >= level.HarderWavesFrom();
  // The harder waves follow the ordinary ones, so stage index 1 reads entry 1, or entry kStages +
  // 1 once the player has come far enough in the chapter.
  const std::string& wave = level.waves[level.StageIndex() + (isHarder ? LevelData::kStages : 0)];
  return OrderFactory(wave, level.GetFoodSpawnPercent(), isTut).orders;
}

// The orders are taken by value because the coroutine outlives the call that starts it.
Routine CustomerFactory::SpawnLoop(std::vector<std::vector<int>> orders) {
  for (const std::vector<int>& order : orders) {
    while (freeSeats.empty()) co_await Seconds(1);
    co_await SendCustomer(order);
  }
  // Reached only after the last customer's own waits, so isWorking stays true for a while after
  // the last spawn.
  isWorking = false;
}

// The entrance is timed so that each customer sits down about one interval after the last, however long the walk.
Routine CustomerFactory::SendCustomer(std::vector<int> productIds) {
  const LevelData& level = CurrentLevel();
  const auto interval = static_cast<float>(level.GetCustomerAppearInterval());
  const auto waitTime = static_cast<float>(level.GetCustomerWaitTime());
  const float speed = level.GetCustomerSpeed();
  // Needs at least one free seat, which SpawnLoop has waited for. Reserving before the waits below
  // keeps the seat out of FreeSeatCount.
  reservedSeat = Chance().Pick(freeSeats);
  std::erase(freeSeats, reservedSeat);
  const std::size_t side = Chance().Range(0, 100) < kRightDoorPercent ? 1 : 0;
  const float moveTime = CalculateCustomerMoveTime(kDoors[side], reservedSeat->position, speed);

  // With an interval of 5 and a walk of 3, this waits 2 and the waits after the spawn add 3, so
  // the next order starts after 5 seconds. A walk of 7 starts at once and is followed by a wait of
  // 5. Time spent on a busy door comes on top.
  if (moveTime < interval) co_await Seconds(interval - moveTime);
  while (IsDoorBusy(kDoors[side])) co_await NextFrame();
  // From here the customer holds the seat, so reservedSeat is cleared and StopLoop no longer gives
  // it back.
  SpawnCustomer({kDoors[side], kDoors[1 - side], std::exchange(reservedSeat, nullptr), productIds, speed, waitTime});
  co_await Seconds(std::min(moveTime, interval) - 1);
  co_await Seconds(1);
}

bool CustomerFactory::IsDoorBusy(Vec2 door) const {
  return std::ranges::any_of(activeCustomers, [door](const CustomerController* customer) {
    // Waiting customers are ignored wherever they sit. For the left door at -1100, a walker at
    // -900 blocks it and one at -840 no longer does.
    return !customer->IsWaiting() && std::abs(customer->position.x - door.x) < kWalkerSpacing;
  });
}

float CustomerFactory::CalculateCustomerMoveTime(Vec2 spawnPos, Vec2 targetPos, float speed) {
  // The distance is in pixels and the speed in world units, hence the conversion. The speed must
  // not be zero.
  return Distance(spawnPos, targetPos) / kPixelsPerUnit / speed;
}

CustomerController& CustomerFactory::SpawnCustomer(CustomerController::Visit visit) {
  // Chosen before the customer joins activeCustomers, whose looks ChooseLook rules out.
  const int look = ChooseLook();
  CustomerController* pooled = customersPool.Take(look, *this);
  CustomerController& customer = pooled ? *pooled : Add<CustomerController>(look);
  activeCustomers.push_back(&customer);
  // OnPuddingActive reaches only those already present, so a newcomer has to be told the current
  // state here.
  customer.Init(std::move(visit), isPuddingActive);
  return customer;
}

int CustomerFactory::ChooseLook() {
  const int shown = Settings::Instance().GetInt(stored::kShowOffSkin);
  const bool hasSantaSkin = std::ranges::count(customerIds, CustomerController::SANTA_SKIN_ID) > 0;
  // The exchange stands last so that the flag is used up only when the skin really is shown, at
  // most once per factory.
  if (shown >= 1 && shown <= kShowOffLevels && hasSantaSkin && !std::exchange(hasShowOffSkin, true)) {
    Settings::Instance().SetInt(stored::kShowOffSkin, shown + 1);
    return CustomerController::SANTA_SKIN_ID;
  }
  std::vector<int> unworn = customerIds;
  for (const CustomerController* customer : activeCustomers) std::erase(unworn, customer->customerId);
  // When every unlocked look is already being worn, all of them are allowed again, so duplicates
  // can appear.
  return Flourish().Pick(unworn.empty() ? customerIds : unworn);
}

void CustomerFactory::DisposeCustomer(CustomerController& customer) {
  // Finds nothing after StopSpawn, which has already emptied the list; the customer still goes to
  // the pool.
  std::erase(activeCustomers, &customer);
  customersPool.Put(customer.customerId, customer);
}

// Dishes

bool CustomerFactory::CheckFood(int foodId) const {
  return std::ranges::any_of(activeCustomers, [foodId](const auto* customer) { return customer->CheckFood(foodId); });
}

void CustomerFactory::ServeFood(const Food& food) {
  // Sorting first makes the first match the most urgent: of two who ordered the dish, with 4 and 9
  // seconds left, the one with 4 gets it. If nobody wants it, nothing happens.
  SortByPatience();
  for (CustomerController* customer : activeCustomers) {
    if (customer->CheckFood(food.FoodId())) return customer->ServeFood(food);
  }
}

CustomerController* CustomerFactory::GetCustomerHasShortestWaitime() {
  SortByPatience();
  const auto found = std::ranges::find_if(activeCustomers, &CustomerController::IsWaiting);
  return found == activeCustomers.end() ? nullptr : *found;
}

void CustomerFactory::SortByPatience() {
  // Equal times keep their present order. As this reorders activeCustomers, it must not be called
  // while looping over that list.
  std::ranges::stable_sort(activeCustomers, {}, &CustomerController::RemainTime);
}

// Boosters and conditions

void CustomerFactory::OnPuddingActive() {
  // Lets the next violation be reported again.
  isViolate = false;
  isPuddingActive = true;
  for (CustomerController* customer : activeCustomers) customer->OnPuddingActive();
}

void CustomerFactory::OnPuddingDeactive() {
  isPuddingActive = false;
  for (CustomerController* customer : activeCustomers) customer->OnPuddingDeactive();
}

void CustomerFactory::SendMessageOnCondition3Violate(Vec2 customerPosstion) {
  // Only the first violation gets through, until a pudding resets the flag; later ones neither
  // vibrate nor send a message.
  if (std::exchange(isViolate, true)) return;
  AudioController::Instance().Vibrate();
  MessageManager::Instance().SendMessage(
      {DazozodMessageType::OnConditionViolate, {static_cast<int>(CurrentLevel().ConditionType()), customerPosstion}});
}

}  // namespace dravola
