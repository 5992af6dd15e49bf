// Protected storage for tokens. Where the machine has none, a secret lasts for the run and is written nowhere.
#pragma once

#include <functional>
#include <string>

#include "engine/core/singleton.h"

namespace dravola {

class Keyring : public Singleton<Keyring> {
 public:
  virtual ~Keyring() = default;

  // `onRead` runs on the main thread, perhaps in a later frame, with an empty text when nothing is stored.
  virtual void Read(const std::string& name, std::function<void(const std::string& secret)> onRead) = 0;
  // An empty secret removes the entry.
  virtual void Store(const std::string& name, const std::string& secret) = 0;
};

}  // namespace dravola
