#include "game/foundation/remote/christmas_calendar_data_controller.h"

#include "game/foundation/remote/firebase_service_controller.h"
#include "game/foundation/tool_helper.h"
#include "platform/device_clock.h"

namespace dravola {

ChristmasCalendarData ChristmasCalendarData::Parse(const Field& json) {
  const Field ui = json["christmas_ui"];
  return {.open = ui["open"].Or(false),
          .day_start = ToolHelper::ToDateTime(ui["day_start"].Or("2024/12/1")),
          .day_end = ToolHelper::ToDateTime(ui["day_end"].Or("2025/1/1"))};
}

void ChristmasCalendarDataController::LoadDefaultChristmasCalendarData() {
  christmasCalendarData = ReadRemote<ChristmasCalendarData>(remote_key::kChristmas);
}

bool ChristmasCalendarDataController::IsChristmas() const {
  const DateTime today = DeviceClock::Instance().LocalNow().Date();
  return GetActiveUI() && today >= GetDayStartUI() && today < GetDayEndUI();
}

}  // namespace dravola
