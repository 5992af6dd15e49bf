// A keyring that forgets everything when the game closes.
#pragma once

#include <map>

#include "engine/scene/node.h"
#include "platform/keyring.h"

namespace dravola {

class MemoryKeyring : public Node, public Keyring {
 public:
  void Read(const std::string& name, std::function<void(const std::string&)> onRead) override {
    const auto found = secrets.find(name);
    onRead(found == secrets.end() ? "" : found->second);
  }

  void Store(const std::string& name, const std::string& secret) override { secrets[name] = secret; }

 protected:
  std::map<std::string, std::string> secrets;
};

}  // namespace dravola
