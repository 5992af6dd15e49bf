// Which local notifications a player gets, and when.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/date_time.h"

namespace dravola {

// A kind's value is its notification's id.
enum class PushNotificationType {
  package = 1,
  Energ = 2,
  IceCream = 3,
  DailyMorning = 4,
  DailyNight = 5,
  DailyLogin = 6,
  Next12hour = 7,
  Next24Hour = 8,
  Next48hour = 10,
  Upgrade = 11,
};

// The kind's name, which is its notification's data text.
std::string NameOf(PushNotificationType type);
// What its text keys begin with, when it is scheduled at `now`: mornings have texts of their own at weekends.
std::string TextKeyOf(PushNotificationType type, DateTime now);

// All times are on the local clock.
struct PlayerOutlook {
  DateTime now;
  int energy = 0;
  int energyCap = 0;
  // Until the ice-cream truck is ready; nothing while it is locked.
  std::optional<double> iceCreamSeconds{};
  // When the starter pack's offer ends; nothing unless it is on offer.
  std::optional<DateTime> starterPackEnd{};
};

struct PlannedNotice {
  PushNotificationType type;
  DateTime time;

  bool operator==(const PlannedNotice&) const = default;
};

// Six reminders, of which a starter pack or a truck may each take the place of one; then energy and the truck.
std::vector<PlannedNotice> PlanNotices(PlayerOutlook outlook);

}  // namespace dravola
