// The cloud database: one JSON text for each user id. Requests take effect in the order they were made, and their
// completions may run on any thread.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/singleton.h"

namespace dravola {

struct CloudResult {
  std::optional<std::string> error{};
  // Of a read that succeeded: nothing when the user has no record.
  std::optional<std::string> record{};
};

class CloudStore : public Singleton<CloudStore> {
 public:
  using Completion = std::function<void(CloudResult)>;

  virtual ~CloudStore() = default;

  virtual void Read(const std::string& userId, Completion onRead) = 0;
  // Nobody hears of a failure: the next write replaces the record anyway.
  virtual void Write(const std::string& userId, std::string record) = 0;
  virtual void Remove(const std::string& userId, Completion onRemoved) = 0;
};

}  // namespace dravola
