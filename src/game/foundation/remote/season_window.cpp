#include "game/foundation/remote/season_window.h"

#include <array>

namespace dravola {
namespace {

constexpr int kFebruary = 2;

// The same month and day in `year`; 29 February becomes the 28th in a common year.
DateTime SameDay(DateTime day, int year) {
  if (auto moved = DateTime::FromDate(year, day.Month(), day.Day())) return *moved;
  return DateTime::FromDate(year, kFebruary, day.Day() - 1).value_or(day);
}

// The computus of the Gregorian calendar.
DateTime EasterSunday(int year) {
  const int golden = year % 19;
  const int century = year / 100;
  const int yearInCentury = year % 100;
  const int epact = (19 * golden + century - century / 4 - (8 * century + 13) / 25 + 15) % 30;
  const int weekday = (32 + 2 * (century % 4) + 2 * (yearInCentury / 4) - epact - yearInCentury % 4) % 7;
  const int correction = (golden + 11 * epact + 22 * weekday) / 451;
  const int fromMarch22 = epact + weekday - 7 * correction;
  return DateTime::FromDate(year, 3, 22)->AddDays(fromMarch22);
}

// `nth` counts from 1; weekdays from 0, Sunday.
DateTime NthWeekday(int year, int month, int weekday, int nth) {
  const DateTime first = *DateTime::FromDate(year, month, 1);
  return first.AddDays((weekday - first.DayOfWeek() + 7) % 7 + 7 * (nth - 1));
}

double DaysBetween(DateTime from, DateTime to) { return to.SecondsSince(from) / DateTime::kSecondsPerDay; }

// The window moved from its own year into the season that begins in `year`.
DateWindow InYear(DateWindow given, DateRule rule, int year) {
  const int shift = year - given.start.Year();
  if (rule == DateRule::SameDate) return {SameDay(given.start, year), SameDay(given.end, given.end.Year() + shift)};
  const DateTime from = DayOfRule(rule, given.start.Year(), given.start);
  const DateTime to = DayOfRule(rule, year, given.start);
  return {to.AddDays(DaysBetween(from, given.start)), to.AddDays(DaysBetween(from, given.end))};
}

}  // namespace

DateTime DayOfRule(DateRule rule, int year, DateTime reference) {
  constexpr int kSunday = 0;
  constexpr int kThursday = 4;
  switch (rule) {
    case DateRule::SameDate:
      return SameDay(reference, year);
    case DateRule::Easter:
      return EasterSunday(year);
    case DateRule::SecondSundayOfMay:
      return NthWeekday(year, 5, kSunday, 2);
    case DateRule::ThirdSundayOfJune:
      return NthWeekday(year, 6, kSunday, 3);
    case DateRule::FourthThursdayOfNovember:
      return NthWeekday(year, 11, kThursday, 4);
  }
  return reference;
}

DateWindow SeasonOf(DateWindow given, DateRule rule, DateTime when) {
  constexpr double kDaysInShortestYear = 365;
  if (given.end <= given.start || DaysBetween(given.start, given.end) >= kDaysInShortestYear) return given;
  // A season is shorter than a year, so the one that holds `when`, if any, began this year or the last.
  const int year = when.Year();
  for (const int start : std::array{year - 1, year, year + 1}) {
    const DateWindow season = InYear(given, rule, start);
    if (when < season.end) return season;
  }
  return InYear(given, rule, year + 1);
}

}  // namespace dravola
