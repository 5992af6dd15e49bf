/*
 * Works from three settings: the first run's stamp, the last day number reported and the next
 * count of days played. A run without a usable stamp starts the count; a later one reports only
 * when it lies more days from the first run than the stored number.
 */
#include "game/online/backend/retention.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "game/foundation/record/time_stamp.h"
#include "platform/analytics.h"
#include "platform/settings.h"

namespace dravola {
namespace {

constexpr const char* kFirstDateKey = "first_date";
constexpr const char* kDaysPlayedKey = "days_played";  // the number that the next new day reports
constexpr const char* kReportedDaysKey = "retent_date";

std::optional<double> FirstRunStamp() {
  const std::string text = Settings::Instance().GetString(kFirstDateKey);
  double stamp = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stamp);
  // Empty or unreadable text, an infinity and NaN all count as no first run, so UpdateRetention
  // starts over.
  return error == std::errc() && std::isfinite(stamp) ? std::optional(stamp) : std::nullopt;
}

void ReportDay(int daysSinceFirstRun, int daysPlayed) {
  Analytics::Instance().SetUserProperty("retent_type", std::to_string(daysSinceFirstRun));
  Analytics::Instance().SetUserProperty("days_played", std::to_string(daysPlayed));
  Settings::Instance().SetInt(kDaysPlayedKey, SaturatingAdd(daysPlayed, 1));
}

}  // namespace

void UpdateRetention() {
  Settings& settings = Settings::Instance();
  const std::optional<double> firstRun = FirstRunStamp();
  if (!firstRun) {
    ReportDay(0, 1);
    settings.SetString(kFirstDateKey, fmt::format("{}", UtcStamp()));
    return;
  }
  // Negative when the clock has been set back.
  const int days = WholeSecondsBetween(*firstRun, UtcStamp()) / DateTime::kSecondsPerDay;
  // After a first run, a run on day 3 reports 3 days since and 2 days played, and leaves 3 in both
  // settings; another run that day stops here.
  if (std::abs(days) <= settings.GetInt(kReportedDaysKey)) return;
  ReportDay(days, settings.GetInt(kDaysPlayedKey, 1));
  settings.SetInt(kReportedDaysKey, days);
}

}  // namespace dravola
