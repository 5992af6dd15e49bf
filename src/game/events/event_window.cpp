#include "game/events/event_window.h"

#include <cmath>

#include "game/foundation/player/data_controller.h"
#include "game/foundation/record/time_stamp.h"
#include "game/foundation/tool_helper.h"
#include "platform/settings.h"

namespace dravola {

bool HasBegun(const EventSchedule& schedule) {
  return schedule.active && DeviceClock::Instance().LocalNow() >= ToolHelper::ToDateTime(schedule.dayStart);
}

bool MayJoin(const EventSchedule& schedule) {
  return HasBegun(schedule) && DeviceClock::Instance().LocalNow() < ToolHelper::ToDateTime(schedule.dayEnd) &&
         DataController::Instance().GetLevelState(schedule.level.chapter, schedule.level.level) > 0;
}

double RunEnd::SecondsLeft() const { return Settings::Instance().GetFloat(key) - LocalStamp(); }

void RunEnd::SetFromNow(int seconds) const {
  // A float only holds a stamp to the minute. It is rounded down, so that no countdown starts above its full time.
  const double end = LocalStamp() + seconds;
  const auto stored = static_cast<float>(end);
  Settings::Instance().SetFloat(key, stored > end ? std::nextafter(stored, 0.f) : stored);
}

void RunEnd::ExtendIfPassed(int seconds) const {
  Settings& settings = Settings::Instance();
  if (HasPassed()) settings.SetFloat(key, settings.GetFloat(key) + static_cast<float>(seconds));
}

int StoredInt::Get() const { return Settings::Instance().GetInt(key); }
void StoredInt::Set(int value) const { Settings::Instance().SetInt(key, value); }

}  // namespace dravola
