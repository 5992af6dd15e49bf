/*
 * Converts between a tick count and calendar fields by splitting the ticks into whole days and a
 * rest. Dates go through chrono's day type, measured from `kFirstDay`, and the time of day comes
 * from the rest by division. The getters expect ticks from 0 to `kLastTick`, the range that
 * `FromDate` and `AddSeconds` keep to.
 */
#include "platform/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace dravola {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kTicksPerDay = DateTime::kTicksPerSecond * DateTime::kSecondsPerDay;
// chrono counts its days from 1970, so every day number here is taken relative to this day.
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
// One tick before the year 10000 begins.
constexpr std::int64_t kLastTick =
    (chrono::sys_days(chrono::year(10000) / 1 / 1) - kFirstDay).count() * kTicksPerDay - 1;

chrono::sys_days DayOf(DateTime time) { return kFirstDay + chrono::days(time.ticks / kTicksPerDay); }
chrono::year_month_day CalendarOf(DateTime time) { return DayOf(time); }

}  // namespace

std::optional<DateTime> DateTime::FromDate(int year, int month, int day) {
  // Checked before chrono sees the numbers, because its month and day types hold only small values
  // and need not preserve larger ones. `ok` then rejects days such as 30 February.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  const chrono::year_month_day date = chrono::year(year) / month / day;
  if (!date.ok()) return std::nullopt;
  return DateTime{(chrono::sys_days(date) - kFirstDay).count() * kTicksPerDay};
}

std::optional<DateTime> DateTime::FromIso(const std::string& text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  const int read = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second);
  const auto date = FromDate(year, month, day);
  // Three fields are a date alone and six a full time; a text that breaks off after the hour or
  // minute is refused. Unread fields stay 0, so a date alone means midnight.
  if ((read != 3 && read != 6) || !date) return std::nullopt;
  return date->AddSeconds(hour * 3600 + minute * 60 + second);
}

int DateTime::Year() const { return static_cast<int>(CalendarOf(*this).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarOf(*this).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarOf(*this).day())); }
int DateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday(DayOf(*this)).c_encoding()); }
int DateTime::Hour() const { return static_cast<int>(ticks % kTicksPerDay / kTicksPerSecond / 3600); }
DateTime DateTime::Date() const { return {ticks - ticks % kTicksPerDay}; }

int DateTime::DayOfYear() const {
  // The difference counts from 0, hence the 1: 1 February is 31 days after 1 January and gives 32.
  return static_cast<int>((DayOf(*this) - chrono::sys_days(CalendarOf(*this).year() / 1 / 1)).count()) + 1;
}

std::string DateTime::ToIso() const {
  const std::int64_t seconds = ticks / kTicksPerSecond;
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), seconds / 60 % 60,
                     seconds % 60);
}

DateTime DateTime::AddSeconds(double seconds) const {
  constexpr auto kSpan = static_cast<double>(kLastTick);
  // Clamped while still a double, since rounding a value too large for the integer has no defined
  // result.
  const auto step = std::llround(std::clamp(seconds * kTicksPerSecond, -kSpan, kSpan));
  // With both parts clamped, the sum is at most twice `kLastTick`, about 6.3e18, which fits in 64
  // bits.
  return {std::clamp<std::int64_t>(std::clamp<std::int64_t>(ticks, 0, kLastTick) + step, 0, kLastTick)};
}

double DateTime::SecondsSince(DateTime earlier) const {
  // Negative when `earlier` is in fact the later time.
  return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
}

}  // namespace dravola
