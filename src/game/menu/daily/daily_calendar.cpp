/*
 * Keeps the player's place in the daily reward in three stored numbers: days claimed this week,
 * weeks completed, and the day of the year of the last claim. The current week and day are derived
 * from them at each call, WeekEntries cuts that week out of the remote table, and RecordClaim
 * moves the place on.
 */
#include "game/menu/daily/daily_calendar.h"

#include "game/foundation/numbers.h"
#include "game/foundation/remote/firebase_service_controller.h"
#include "game/foundation/remote/record_reading.h"
#include "platform/device_clock.h"
#include "platform/settings.h"

namespace dravola {

DailyRewardObjects DailyRewardObjects::Parse(const Field& json) {
  if (!json["DailyReward"].IsList()) json["DailyReward"].Fail("expected a list");
  return {ReadList(json["DailyReward"], [](const Field& day) {
    return Items{day["ItemID"].As<int>(), ReadBetween(day["Quantity"], 0)};
  })};
}

namespace daily_calendar {
namespace {

constexpr char kDaysKey[] = "received_progress";
constexpr char kWeeksKey[] = "weekly_reward_progress";
constexpr char kLastClaimKey[] = "last_received_date";

int Today() { return DeviceClock::Instance().LocalNow().DayOfYear(); }
int WeeksCompleted() { return std::max(Settings::Instance().GetInt(kWeeksKey), 0); }

}  // namespace

int Week() { return WeeksCompleted() % kWeeks; }
// Stays within 0 to 6: the seventh claim wraps it to 0, and a stored value outside the range is
// pulled back in.
int DaysClaimed() { return std::clamp(Settings::Instance().GetInt(kDaysKey), 0, kDaysPerWeek - 1); }
bool IsTodayUnclaimed() { return Settings::Instance().GetInt(kLastClaimKey, -1) != Today(); }

std::vector<Items> WeekEntries() {
  const std::vector<Items> table = ReadRemote<DailyRewardObjects>(remote_key::kDailyRewards).DailyReward;
  const auto startOf = [&table](int week) {
    // Both ends are held to the table's size. With 10 entries, week 1 runs from 7 to 10 and gives
    // three, and week 2 runs from 10 to 10 and gives none.
    return table.begin() + std::min<std::ptrdiff_t>(week * kDaysPerWeek, std::ssize(table));
  };
  return {startOf(Week()), startOf(Week() + 1)};
}

Reward RewardOf(Items entry) {
  if (entry.itemId == RewardId::Gold) return {.gold = entry.itemQuantity};
  if (entry.itemId == RewardId::Ruby) return {.rubies = entry.itemQuantity};
  if (entry.itemId == RewardId::UnlimitedEnergy) return {.energyMinutes = entry.itemQuantity};
  return IsKnownBooster(entry.itemId) ? Reward{.items = {entry}} : Reward{};
}

void OpenWeek() {
  // IsTodayUnclaimed only asks whether the number differs from today's, so the 0 that this gives
  // on 1 January serves as well.
  if (DaysClaimed() == 0) Settings::Instance().SetInt(kLastClaimKey, Today() - 1);
}

std::vector<StoredMark> RecordClaim() {
  Settings& settings = Settings::Instance();
  settings.SetInt(kDaysKey, (DaysClaimed() + 1) % kDaysPerWeek);
  // Reads the count just written, so it must follow that line: 6 claimed becomes 7 % 7 = 0, and
  // only then is a week added.
  if (DaysClaimed() == 0) settings.SetInt(kWeeksKey, SaturatingAdd(WeeksCompleted(), 1));
  settings.SetInt(kLastClaimKey, Today());
  std::vector<StoredMark> marks;
  for (const char* key : {kDaysKey, kWeeksKey, kLastClaimKey}) {
    if (settings.HasKey(key)) marks.push_back({key, settings.GetInt(key)});
  }
  return marks;
}

}  // namespace daily_calendar
}  // namespace dravola
