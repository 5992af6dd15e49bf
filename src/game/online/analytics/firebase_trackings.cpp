/*
 * Maps game events to Analytics names and parameters, mostly in one-line rows that end in Report.
 * Report holds the event back and then adds `source`, if the row names a function for it. So the
 * values passed as parameters are those of the call, while the scene, advert place and piggy level
 * are those of the moment of sending.
 */
#include "game/online/analytics/firebase_trackings.h"

#include "game/foundation/player/data_controller.h"
#include "game/online/analytics/level_label.h"

namespace dravola {
namespace {

// Earning and spending share these keys: 50 gold for "daily" gives virtual_currency_name gold,
// value 50 and item_name daily.
AnalyticsParameters Currency(int value, const std::string& currency, const std::string& actionName) {
  return {{"virtual_currency_name", currency}, {"value", value}, {"item_name", actionName}};
}

// The label is read when the failure is reported, not when it is sent; with no current level it is
// an empty text.
AnalyticsParameters Failure(const std::string& message) {
  return {{"level_name", CurrentLevelLabel().value_or("")}, {"errormsg", message}};
}

std::string SceneName() { return DataController::Instance()._scene; }
std::string AdvertPlace() { return DataController::Instance().posiAdsShow; }
std::string PiggyName() { return "piggy" + std::to_string(DataController::Instance().PbLevel()); }

}  // namespace

void FirebaseTrackings::Report(std::string event, AnalyticsParameters parameters, std::function<std::string()> source) {
  After(kReportDelay,
        [event = std::move(event), parameters = std::move(parameters), source = std::move(source)]() mutable {
          // The lambda owns its parameters and is mutable, so it can put the source in front; an
          // empty function, the default, leaves the list as it was passed.
          if (source) parameters.insert(parameters.begin(), {"source", source()});
          Analytics::Instance().LogEvent(event, parameters);
        });
}

// The vocabulary, one row for each operation.
using F = FirebaseTrackings;
// clang-format off
void F::LogEventEarn(int value, Text kind, Text action)  { Report("earn_virtual_currency", Currency(value, kind, action)); }
void F::LogEventSpend(int value, Text kind, Text action) { Report("spend_virtual_currency", Currency(value, kind, action)); }
void F::LogEventShopBuySuccess(Text type, Text id)       { Report("shop_inapp_success", {{"source", type}, {"item_name", id}}); }
void F::LogEventYearBuySuccess(Text nameEvent)           { Report("event_year", {{"source", nameEvent}}); }
void F::LogEventPiggy(int ruby)                          { Report("tracking_piggy", {{"value", ruby}}, PiggyName); }

// The popup's name is itself the parameter's key: name "open", popup "shop" and item 3 send the
// event open with shop = 3.
void F::LogEventAction(Text name, Text popup, int item)  { Report(name, {{popup, item}}); }
void F::LogEventAds(Text state, Text adsName)            { Report(state, {{"source", LowerCase(adsName)}}); }
void F::LogEventMini(Text eventName, Text state)         { Report(eventName, {{"action", state}}); }

void F::LogEventLevelStart(Text level)                   { Report("level_start", {{"level_name", level}}); }
void F::LogEventLevelEnd(Text level)                     { Report("level_end", {{"level_name", level}}); }
void F::LogEventLevelLose(Text level)                    { Report("level_lose", {{"level", level}}); }
void F::LogEventBooster(Text item, Text level)           { Report("booster_used", {{"source", item}, {"level_name", level}}); }

void F::LogEventPassTapToButton()                        { Report("event_pass", {{"action", "view"}}); }
void F::LogEventPassComplete()                           { Report("event_pass", {{"action", "complete"}}); }
// Tier 3 is reported as reward_3 here and as golden_3, under an event of its own, in the row
// below.
void F::LogEventPassClaimFreeItemLevel(int tier)         { Report("event_pass_reward", {{"source", "reward_" + std::to_string(tier)}}); }
void F::LogEventPassClaimVipItemLevel(int tier)          { Report("event_pass_reward_golden", {{"source", "golden_" + std::to_string(tier)}}); }

void F::LogEventAdsFullLoad()                            { Report("ad_inter_load", {}, SceneName); }
void F::LogEventAdsFullLoadFail(Text message)            { Report("ad_inter_load_fail", Failure(message), SceneName); }
void F::LogEventAdsFullShowSuc()                         { Report("ad_inter_show", {}, AdvertPlace); }
void F::LogEventAdsFullShowFail(Text message)            { Report("ad_inter_show_fail", Failure(message), AdvertPlace); }
void F::LogEventAdsFullClick()                           { Report("ad_inter_click", {}, AdvertPlace); }
// clang-format on

void FirebaseTrackings::LogEventEarnRuby(int rubyAmount, Text source) {
  // Goes under the same event name as LogEventEarn, with the currency fixed and the source placed
  // in item_name.
  Analytics::Instance().LogEvent("earn_virtual_currency", Currency(rubyAmount, "ruby", source));
}

void FirebaseTrackings::LogPayingType() {
  // TypeUser runs as the capture is made, so the property tells the class at the time of the call,
  // even if it changes during the delay.
  After(kReportDelay, [code = TypeUser()] { Analytics::Instance().SetUserProperty("paying_type", code); });
}

std::string FirebaseTrackings::TypeUser() { return DataController::Instance().PayingType(); }

}  // namespace dravola
