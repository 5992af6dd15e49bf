/*
 * Decides when an event restaurant is open and what its boxes hold. Time is measured from stored
 * stamps: NoteFirstRun writes the first, OpenFirstWindow waits until it is old enough and then
 * stamps the restaurant's own window, and IsOpen checks both. A box belongs to a segment of five
 * levels, found from the highest level.
 */
#include "game/menu/event_restaurants/event_restaurant.h"

#include "game/foundation/player/event_data_controller.h"
#include "game/foundation/record/time_stamp.h"
#include "game/menu/levels/map_plan.h"
#include "game/online/analytics/firebase_trackings.h"
#include "platform/settings.h"

namespace dravola {
namespace {

constexpr char kFirstRunKey[] = "first_run_timestamp";
constexpr int kLevelsInSegment = 5;

// Ids must run on without a gap in this order, because Of subtracts the first to get an index: 52
// - 51 = 1. For an id outside the table, `at` throws.
constexpr std::array<EventRestaurant, 2> kEventRestaurants{{
    {51, EventDataController::EVENT_TIME_STAMP, 3 * DateTime::kSecondsPerDay, "event_bbq"},
    {52, EventDataController::EVENT_TIME_STAMP_2, 7 * DateTime::kSecondsPerDay, "event_italy"},
}};

constexpr std::array kBoxedBoosters{ItemType::Anti_OverCook, ItemType::Double_Coin, ItemType::Instant_Cook,
                                    ItemType::Add_Customers, ItemType::Add_Seconds, ItemType::Second_Chance,
                                    ItemType::Pudding};

// An absent stamp reads as now, and one after now, under a clock set back, as no time passed.
double SecondsSince(const char* stampKey) {
  const Settings& settings = Settings::Instance();
  return settings.HasKey(stampKey) ? std::max(UtcStamp() - settings.GetFloat(stampKey), 0.) : 0;
}

void StampNow(const char* stampKey) { Settings::Instance().SetFloat(stampKey, StoredStamp(UtcStamp())); }

int CurrentSegment(int chapter) {
  // Level 5 gives 4 / 5 = 0 and level 6 gives 5 / 5 = 1. A highest level of 0 gives -1 / 5, which
  // is cut toward zero and so falls in segment 0 too.
  return (EventDataController::Instance().GetHighestLevel(chapter) - 1) / kLevelsInSegment;
}

Reward BigBox(int ofEachBooster) {
  Reward reward{.rubies = 50, .energyMinutes = 120};
  for (const int booster : kBoxedBoosters) reward.items.push_back({booster, ofEachBooster});
  return reward;
}

}  // namespace

std::span<const EventRestaurant> EventRestaurant::All() { return kEventRestaurants; }

const EventRestaurant& EventRestaurant::Of(int chapter) {
  return kEventRestaurants.at(static_cast<std::size_t>(chapter - kEventRestaurants.front().id));
}

Text EventRestaurant::Name() const { return Tr("res_name_" + std::to_string(id)); }

// The full 259,200 seconds while there is no stamp, and zero or less once the window has ended.
double EventRestaurant::SecondsLeft() const { return kWindowSeconds - SecondsSince(stampKey); }

bool EventRestaurant::IsOpen() const {
  // The wait is checked as well, because a window without a stamp reads as having all its time
  // left.
  if (SecondsSince(kFirstRunKey) <= waitSeconds || SecondsLeft() <= 0) return false;
  const LevelStep step = LevelStep::Of(id);
  return !(step.IsLast() && step.IsComplete() && IsBoxTaken());
}

bool EventRestaurant::OpenFirstWindow() const {
  // The stamp is its own guard: once it exists this answers false, so the first window cannot
  // start twice.
  if (Settings::Instance().HasKey(stampKey) || SecondsSince(kFirstRunKey) <= waitSeconds) return false;
  StampNow(stampKey);
  return true;
}

bool EventRestaurant::IsBoxTaken() const {
  return EventDataController::Instance().HasRestaurantRewarded(id, CurrentSegment(id));
}

void EventRestaurant::MarkBoxTaken() const {
  EventDataController::Instance().SetRestaurantRewarded(id, CurrentSegment(id));
}

void EventRestaurant::Report(const std::string& action) const {
  FirebaseTrackings::Instance().LogEventMini(analyticsName, action);
}

Reward EventBoxReward(int lastLevel) {
  switch (lastLevel) {
    case kLevelsInSegment:
      return {.energyMinutes = 60, .items = {{ItemType::Second_Chance, 3}}};
    case 2 * kLevelsInSegment:
      return BigBox(1);
    case 3 * kLevelsInSegment:
      return BigBox(2);
    default:
      return {};
  }
}

void NoteFirstRun() {
  // A later stamp would start every restaurant's wait again, so the first one is kept.
  if (!Settings::Instance().HasKey(kFirstRunKey)) StampNow(kFirstRunKey);
}

}  // namespace dravola
