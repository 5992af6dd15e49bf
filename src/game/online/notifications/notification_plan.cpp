/*
 * Turns a snapshot of the player into a list of notices, without reading a clock or scheduling
 * anything itself. PlanNotices first walks the fixed reminder table, where the starter pack or the
 * truck may take over a slot, and then appends notices for energy and the truck. The enum's values
 * index the table of names, from which the text keys are built.
 */
#include "game/online/notifications/notification_plan.h"

#include <array>
#include <cmath>

namespace dravola {
namespace {

using enum PushNotificationType;

constexpr int kLowEnergy = 2;
constexpr double kSecondsPerEnergy = 1800;
constexpr double kShortestTruckWait = 300;
constexpr double kStarterPackNearness = 1800;
constexpr int kSunday = 0;
constexpr int kSaturday = 6;

struct Reminder {
  PushNotificationType type;
  int hourOfDay;
  int daysAhead;  // one more once that hour is over
};

constexpr std::array<Reminder, 6> kReminders{{
    {DailyMorning, 8, 0},
    {DailyLogin, 12, 0},
    {DailyNight, 19, 0},
    {Next12hour, 8, 1},
    {Next24Hour, 12, 2},
    {Next48hour, 8, 3},
}};

}  // namespace

std::string NameOf(PushNotificationType type) {
  // Indexed by the enum's value: entries 0 and 9 match no enumerator, but must stay to keep the
  // later names in place.
  constexpr std::array kNames{"None",       "package",    "Energ",      "IceCream",   "DailyMorning", "DailyNight",
                              "DailyLogin", "Next12hour", "Next24Hour", "Next72hour", "Next48hour",   "Upgrade"};
  return kNames.at(static_cast<std::size_t>(type));
}

std::string TextKeyOf(PushNotificationType type, DateTime now) {
  std::string name = NameOf(type);
  if (type == DailyMorning && now.DayOfWeek() == kSaturday) name = "SaturdayMorning";
  if (type == DailyMorning && now.DayOfWeek() == kSunday) name = "SundayMorning";
  return "PushNotificationType_" + name;
}

std::vector<PlannedNotice> PlanNotices(PlayerOutlook outlook) {
  const DateTime now = outlook.now;
  const DateTime truckReady = now.AddSeconds(outlook.iceCreamSeconds.value_or(0));
  bool truckWantsSlot = outlook.iceCreamSeconds.has_value();

  std::vector<PlannedNotice> plan;
  for (const Reminder& reminder : kReminders) {
    // At 10:00 the 8 o'clock reminder of day 0 moves to tomorrow, while the 12 o'clock one stays
    // today.
    const int days = reminder.daysAhead + (now.Hour() > reminder.hourOfDay ? 1 : 0);
    PlannedNotice& notice = plan.emplace_back();
    notice = {reminder.type, now.Date().AddDays(days).AddHours(reminder.hourOfDay)};
    // The pack is tried first, and clearing its end keeps it from taking a second slot. A truck
    // that loses this slot takes a later one.
    if (outlook.starterPackEnd && std::abs(outlook.starterPackEnd->SecondsSince(notice.time)) < kStarterPackNearness) {
      notice.type = package;
      outlook.starterPackEnd.reset();
    } else if (truckWantsSlot && truckReady <= notice.time) {
      notice.type = IceCream;
      truckWantsSlot = false;
    }
  }
  if (outlook.energy <= kLowEnergy) {
    // With 2 of 5 energy left, the notice comes 3 * 1800 = 5400 seconds from now.
    plan.push_back({Energ, now.AddSeconds((outlook.energyCap - outlook.energy) * kSecondsPerEnergy)});
  }
  // An empty optional compares less than any number, so a locked truck adds nothing here.
  if (outlook.iceCreamSeconds > kShortestTruckWait) plan.push_back({IceCream, truckReady});
  return plan;
}

}  // namespace dravola
