// The desktop's keyring, through libsecret. Its calls can take any time (a locked keyring asks for a password), so
// they are made on a thread of their own. Without a session bus or a keyring, secrets last for the run.
#pragma once

#include "engine/core/inbox.h"
#include "engine/core/worker.h"
#include "hosts/desktop/system/memory_keyring.h"

namespace dravola {

class SecretKeyring : public MemoryKeyring {
 public:
  // Each `profile` (a data folder) has secrets of its own.
  explicit SecretKeyring(std::string profile);

  void Read(const std::string& name, std::function<void(const std::string&)> onRead) override;
  void Store(const std::string& name, const std::string& secret) override;

 protected:
  void Update() override { inbox.Deliver(); }

 private:
  Routine Look(std::string name, std::function<void(const std::string&)> onRead);

  std::string profile;
  bool hasBus;
  Inbox inbox;
  Worker worker;
};

}  // namespace dravola
