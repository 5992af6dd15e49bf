// Every timer of the game keeps its time as seconds since 2000-01-01 00:00. A stamp does not say which clock it
// was read from, so each timer sticks to one.
#pragma once

#include "game/foundation/numbers.h"
#include "platform/device_clock.h"

namespace dravola {

inline constexpr DateTime kStampEpoch{730'119LL * DateTime::kSecondsPerDay * DateTime::kTicksPerSecond};

inline double ToStamp(DateTime time) { return time.SecondsSince(kStampEpoch); }
inline DateTime FromStamp(double stamp) { return kStampEpoch.AddSeconds(stamp); }

inline double UtcStamp() { return ToStamp(DeviceClock::Instance().UtcNow()); }
inline double LocalStamp() { return ToStamp(DeviceClock::Instance().LocalNow()); }

// Safe for any two stamps, however far apart; negative when `to` is the earlier.
inline int WholeSecondsBetween(double from, double to) { return Saturate(to - from); }

}  // namespace dravola
