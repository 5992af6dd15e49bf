/*
 * Turns each call into an event name and a parameter list raised on `reported`. Level, rating and
 * tutorial events are raised inside the call; advert outcomes go through a delayed copy.
 */
#include "game/online/analytics/app_metrica_tracking.h"

#include "game/online/analytics/firebase_trackings.h"

namespace dravola {

void AppMetricaTracking::LogEventAds(Text eventName, Text adType, Text placement, Text result, bool connection) {
  const AnalyticsParameters parameters{
      {"ad_type", adType}, {"placement", placement}, {"result", result}, {"connection", connection}};
  // The captures copy the strings behind the `Text` references, since the caller's own may be gone
  // when the delay ends.
  After(kReportDelay, [this, eventName, parameters] { reported.Raise(eventName, parameters); });
}

void AppMetricaTracking::LogEventRateUs(Text showReason, int rateResult) {
  reported.Raise("rate_us", {{"show_reason", showReason}, {"rate_result", rateResult}});
}

void AppMetricaTracking::LogEventLevelStart(Text level) { reported.Raise("level_start", {{"level", level}}); }

void AppMetricaTracking::LogEventLevelFinish(Text level) { reported.Raise("level_finish", {{"level", level}}); }

void AppMetricaTracking::LogEventTutorial(Text stepName) { reported.Raise("tutorial", {{"step_name", stepName}}); }

void AppMetricaTracking::LogEventLevelUp(int level) { reported.Raise("level_up", {{"level", level}}); }

}  // namespace dravola
