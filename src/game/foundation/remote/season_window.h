// The calendars that ship with the game give each window in the dates of one year, and stand for every year. Such a
// window is moved into the season of the day in question; a window around a holiday whose date moves from year to
// year is moved with the holiday, so that it keeps its place before and after the day itself.
#pragma once

#include "platform/date_time.h"

namespace dravola {

// How a holiday's date moves from one year to the next.
enum class DateRule {
  SameDate,  // the same month and day each year
  Easter,    // Easter Sunday of the Western churches
  SecondSundayOfMay,
  ThirdSundayOfJune,
  FourthThursdayOfNovember,  // the day after it too: both move by the same days
};

// From `start` up to `end`, the end excluded.
struct DateWindow {
  DateTime start{};
  DateTime end{};

  bool Holds(DateTime when) const { return start <= when && when < end; }
  auto operator<=>(const DateWindow&) const = default;
};

// The day of `year` that `rule` follows; for SameDate, the month and day of `reference`.
DateTime DayOfRule(DateRule rule, int year, DateTime reference);

// `given`, in the dates of its start's year, moved to the season that holds `when`, else to the next season to
// come. A window without length, or of a year or more, is answered as given.
DateWindow SeasonOf(DateWindow given, DateRule rule, DateTime when);

}  // namespace dravola
