// The days on which the title, the loading screen and the menu put on their Christmas dressing.
#pragma once

#include "engine/scene/service.h"
#include "platform/date_time.h"

namespace dravola {

class Field;

struct ChristmasCalendarData {
  bool open = false;
  DateTime day_start{};
  DateTime day_end{};  // the first day without dressing

  static ChristmasCalendarData Parse(const Field& json);
};

class ChristmasCalendarDataController : public Service<ChristmasCalendarDataController> {
 public:
  ChristmasCalendarData christmasCalendarData;

  void LoadDefaultChristmasCalendarData();

  bool GetActiveUI() const { return christmasCalendarData.open; }
  DateTime GetDayStartUI() const { return christmasCalendarData.day_start; }
  DateTime GetDayEndUI() const { return christmasCalendarData.day_end; }
  // The switch is on, and today's local date is inside the window.
  bool IsChristmas() const;
};

}  // namespace dravola
