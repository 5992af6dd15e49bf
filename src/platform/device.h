// What the game asks of the machine it runs on.
#pragma once

#include <string>

#include "engine/core/singleton.h"

namespace dravola {

class Device : public Singleton<Device> {
 public:
  virtual ~Device() = default;

  // The same from run to run, and of no use outside this game.
  virtual std::string UniqueId() const = 0;
  virtual std::string Model() const = 0;
  virtual std::string OperatingSystem() const = 0;
  virtual std::string AppVersion() const = 0;
  // A two-letter ISO 639 code such as "de".
  virtual std::string SystemLanguage() const = 0;
  virtual bool IsOnline() const = 0;

  // Opens an http, https or mailto address in the player's own program. Any other, or none, is only logged.
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void Vibrate() = 0;
};

}  // namespace dravola
