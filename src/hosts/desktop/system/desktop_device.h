// A Linux desktop as the game's device.
#pragma once

#include <functional>

#include "platform/device.h"
#include "platform/device_clock.h"

namespace dravola {

class DesktopDevice : public Device {
 public:
  DesktopDevice();

  // Whether any network interface but the loopback is up.
  static bool HasNetwork();
  void SetOnline(bool value) { online = value; }

  std::string UniqueId() const override;
  std::string Model() const override;
  std::string OperatingSystem() const override;
  std::string AppVersion() const override;
  std::string SystemLanguage() const override;
  bool IsOnline() const override { return online; }
  void OpenUrl(const std::string& url) override;
  void Vibrate() override;

  // What is done with an address that has passed the checks: by default, it goes to the desktop's opener.
  std::function<void(const std::string& url)> opener;

 private:
  bool online = true;
};

class SystemClock : public DeviceClock {
 public:
  DateTime UtcNow() const override;
  double UtcOffsetHours() const override;
};

}  // namespace dravola
