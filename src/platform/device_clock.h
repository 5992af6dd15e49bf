// The device's calendar clock, which the player can set forwards and back.
#pragma once

#include "engine/core/singleton.h"
#include "platform/date_time.h"

namespace dravola {

class DeviceClock : public Singleton<DeviceClock> {
 public:
  virtual ~DeviceClock() = default;

  virtual DateTime UtcNow() const = 0;
  virtual double UtcOffsetHours() const = 0;

  DateTime LocalNow() const { return UtcNow().AddHours(UtcOffsetHours()); }
};

}  // namespace dravola
