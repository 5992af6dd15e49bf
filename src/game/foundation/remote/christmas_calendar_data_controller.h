// The days on which the title, the loading screen and the menu put on their Christmas dressing.
#pragma once

#include "engine/scene/service.h"
#include "game/foundation/remote/season_window.h"

namespace dravola {

class Field;

struct ChristmasCalendarData {
  bool open = false;
  DateTime day_start{};
  DateTime day_end{};  // the first day without dressing
  // The built-in dates come round every year; remote ones are kept as given.
  bool recurs = false;

  // The window that applies at `now`: the season that holds it or comes next, when the dates recur.
  DateWindow Window(DateTime now) const;

  static ChristmasCalendarData Parse(const Field& json);
  static ChristmasCalendarData ParseRecurring(const Field& json);
};

class ChristmasCalendarDataController : public Service<ChristmasCalendarDataController> {
 public:
  ChristmasCalendarData christmasCalendarData;

  void LoadDefaultChristmasCalendarData();

  bool GetActiveUI() const { return christmasCalendarData.open; }
  // Of this season, or the next.
  DateTime GetDayStartUI() const;
  DateTime GetDayEndUI() const;
  // The switch is on, and today's local date is inside the window.
  bool IsChristmas() const;
};

}  // namespace dravola
