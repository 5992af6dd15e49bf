// Deployment settings: the addresses and identifiers that differ between installations of the same game. They
// come from assets/config/deployment.json, overridden by --set on the command line.
#pragma once

#include <map>
#include <string>

#include "engine/core/singleton.h"

namespace dravola {

class Deployment : public Singleton<Deployment> {
 public:
  explicit Deployment(std::map<std::string, std::string> values) : values(std::move(values)) {}

  // Empty when the setting is not made.
  std::string Get(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? "" : found->second;
  }

 private:
  std::map<std::string, std::string> values;
};

}  // namespace dravola
