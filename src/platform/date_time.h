// A calendar date and time of day with no time zone, counted in ticks of 100 ns from 0001-01-01 00:00.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dravola {

struct DateTime {
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr int kSecondsPerDay = 86'400;

  std::int64_t ticks = 0;

  // Midnight of that day; nothing for a day that the calendar of years 1 to 9999 does not have.
  static std::optional<DateTime> FromDate(int year, int month, int day);
  // Reads "2026-03-02T10:00:00", or the date alone.
  static std::optional<DateTime> FromIso(const std::string& text);

  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;  // 1 to 366
  int DayOfWeek() const;  // 0 is Sunday
  int Hour() const;
  DateTime Date() const;
  std::string ToIso() const;

  // The result stays within years 1 to 9999.
  DateTime AddSeconds(double seconds) const;
  DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
  DateTime AddDays(double days) const { return AddSeconds(days * kSecondsPerDay); }
  double SecondsSince(DateTime earlier) const;

  auto operator<=>(const DateTime&) const = default;
};

}  // namespace dravola
