// The analytics service. It queues and delivers on its own: a call never waits and never reports a failure, and
// what cannot be delivered is lost.
//
//   Analytics::Instance().LogEvent("tut_level_1", {{"first_food", 1}});
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/singleton.h"

namespace dravola {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double, bool> value;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

class Analytics : public Singleton<Analytics> {
 public:
  virtual ~Analytics() = default;

  virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters = {}) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace dravola
