/*
 * Reads a switch and two dates from remote configuration and tells whether today falls between
 * them. Loading passes two parsers to ReadRemote: Parse for a remote text, ParseRecurring for the
 * built-in one. Until it has run, the switch is off and IsChristmas is false.
 */
#include "game/foundation/remote/christmas_calendar_data_controller.h"

#include "game/foundation/remote/firebase_service_controller.h"
#include "game/foundation/tool_helper.h"
#include "platform/device_clock.h"

namespace dravola {
namespace {

DateTime Today() { return DeviceClock::Instance().LocalNow().Date(); }

}  // namespace

ChristmasCalendarData ChristmasCalendarData::Parse(const Field& json) {
  const Field ui = json["christmas_ui"];
  return {.open = ui["open"].Or(false),
          .day_start = ToolHelper::ToDateTime(ui["day_start"].Or("2024/12/1")),
          .day_end = ToolHelper::ToDateTime(ui["day_end"].Or("2025/1/1"))};
}

ChristmasCalendarData ChristmasCalendarData::ParseRecurring(const Field& json) {
  ChristmasCalendarData data = Parse(json);
  data.recurs = true;
  return data;
}

// Recurring dates are moved to the season that suits `now`, so the answer changes with the day
// asked about. The getters therefore work the window out at each call instead of storing it.
DateWindow ChristmasCalendarData::Window(DateTime now) const {
  const DateWindow given{day_start, day_end};
  return recurs ? SeasonOf(given, DateRule::SameDate, now) : given;
}

void ChristmasCalendarDataController::LoadDefaultChristmasCalendarData() {
  christmasCalendarData = ReadRemote<ChristmasCalendarData>(remote_key::kChristmas, ChristmasCalendarData::Parse,
                                                            ChristmasCalendarData::ParseRecurring);
}

DateTime ChristmasCalendarDataController::GetDayStartUI() const { return christmasCalendarData.Window(Today()).start; }

DateTime ChristmasCalendarDataController::GetDayEndUI() const { return christmasCalendarData.Window(Today()).end; }

bool ChristmasCalendarDataController::IsChristmas() const {
  return GetActiveUI() && christmasCalendarData.Window(Today()).Holds(Today());
}

}  // namespace dravola
