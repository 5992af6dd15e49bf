/*
 * Checks an event's dates against the device's local clock, and keeps the ends of runs and plain
 * counters in Settings.
 */
#include "game/events/event_window.h"

#include "game/foundation/player/data_controller.h"
#include "game/foundation/record/time_stamp.h"
#include "game/foundation/tool_helper.h"
#include "platform/settings.h"

namespace dravola {

bool HasBegun(const EventSchedule& schedule) {
  return schedule.active && DeviceClock::Instance().LocalNow() >= ToolHelper::ToDateTime(schedule.dayStart);
}

bool MayJoin(const EventSchedule& schedule) {
  // The end itself is already too late, while the start itself counts as begun.
  return HasBegun(schedule) && DeviceClock::Instance().LocalNow() < ToolHelper::ToDateTime(schedule.dayEnd) &&
         DataController::Instance().GetLevelState(schedule.level.chapter, schedule.level.level) > 0;
}

double RunEnd::SecondsLeft() const { return Settings::Instance().GetFloat(key) - LocalStamp(); }

void RunEnd::SetFromNow(int seconds) const { Settings::Instance().SetFloat(key, StoredStamp(LocalStamp() + seconds)); }

// Counts from the old end, not from now: with 3600 seconds, an end that passed 600 seconds ago
// moves to 3000 ahead, but one that passed 7200 ago still lies in the past.
void RunEnd::ExtendIfPassed(int seconds) const {
  Settings& settings = Settings::Instance();
  if (HasPassed()) settings.SetFloat(key, settings.GetFloat(key) + static_cast<float>(seconds));
}

int StoredInt::Get() const { return Settings::Instance().GetInt(key); }
void StoredInt::Set(int value) const { Settings::Instance().SetInt(key, value); }

}  // namespace dravola
