// Every timer of the game keeps its time as seconds since 2000-01-01 00:00. A stamp does not say which clock it
// was read from, so each timer sticks to one.
#pragma once

#include <cmath>

#include "game/foundation/numbers.h"
#include "platform/device_clock.h"

namespace dravola {

inline constexpr DateTime kStampEpoch{730'119LL * DateTime::kSecondsPerDay * DateTime::kTicksPerSecond};

inline double ToStamp(DateTime time) { return time.SecondsSince(kStampEpoch); }
inline DateTime FromStamp(double stamp) { return kStampEpoch.AddSeconds(stamp); }

inline double UtcStamp() { return ToStamp(DeviceClock::Instance().UtcNow()); }
inline double LocalStamp() { return ToStamp(DeviceClock::Instance().LocalNow()); }

// A stamp as the stored settings keep it, in a 32-bit float, which holds present-day stamps only to a minute or so.
// It is rounded down, so that no countdown from it or to it ever starts above its full time.
inline float StoredStamp(double stamp) {
  const auto stored = static_cast<float>(stamp);
  return stored > stamp ? std::nextafter(stored, -INFINITY) : stored;
}

// Safe for any two stamps, however far apart; negative when `to` is the earlier.
inline int WholeSecondsBetween(double from, double to) { return Saturate(to - from); }

}  // namespace dravola
