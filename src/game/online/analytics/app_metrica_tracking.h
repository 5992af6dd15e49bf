// The facade for a second analytics service. None is attached: whoever adds one connects it to `reported`.
#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/scene/service.h"
#include "platform/analytics.h"

namespace dravola {

class AppMetricaTracking : public Service<AppMetricaTracking> {
 public:
  using Text = const std::string&;

  // After 0.1 s of game time; the others report at once.
  void LogEventAds(Text eventName, Text adType, Text placement, Text result, bool connection);
  void LogEventRateUs(Text showReason, int rateResult);
  void LogEventLevelStart(Text level);
  void LogEventLevelFinish(Text level);
  void LogEventTutorial(Text stepName);
  void LogEventLevelUp(int level);

  Signal<const std::string& /*event*/, const AnalyticsParameters&> reported;
};

}  // namespace dravola
