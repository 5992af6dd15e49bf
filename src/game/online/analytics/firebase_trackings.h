// The analytics facade: one operation for each family of events, which fixes the event's name and parameters.
// Reports go out after 0.1 s of game time, so those made while the game is frozen wait until it moves again.
// One-off events go straight to Analytics (platform/analytics.h).
#pragma once

#include <functional>
#include <string>

#include "engine/scene/service.h"
#include "platform/analytics.h"

namespace dravola {

// The game time for which both analytics facades hold a report back.
inline constexpr float kReportDelay = 0.1f;

class FirebaseTrackings : public Service<FirebaseTrackings> {
 public:
  using Text = const std::string&;

  // The economy. A currency is "gold" or "ruby".
  void LogEventEarn(int value, Text currency, Text actionName);
  void LogEventEarnRuby(int rubyAmount, Text source);  // at once
  void LogEventSpend(int value, Text currency, Text actionName);
  void LogEventShopBuySuccess(Text type, Text id);
  void LogEventYearBuySuccess(Text nameEvent);
  void LogEventPiggy(int ruby);

  // Events that the caller names.
  void LogEventAction(Text acName, Text popupName, int item);
  void LogEventAds(Text state, Text adsName);  // "ads_show" or "ads_viewed"; the name is put in lower case
  void LogEventMini(Text eventName, Text state);

  // Levels, by their LevelLabel (level_label.h).
  void LogEventLevelStart(Text level);
  void LogEventLevelEnd(Text level);
  void LogEventLevelLose(Text level);
  void LogEventBooster(Text itemName, Text level);

  // The event pass.
  void LogEventPassTapToButton();
  void LogEventPassComplete();
  void LogEventPassClaimFreeItemLevel(int tier);
  void LogEventPassClaimVipItemLevel(int tier);

  // Interstitials.
  void LogEventAdsFullLoad();
  void LogEventAdsFullLoadFail(Text message);
  void LogEventAdsFullShowSuc();
  void LogEventAdsFullShowFail(Text message);
  void LogEventAdsFullClick();

  void LogPayingType();
  // The player's paying-class code.
  static std::string TypeUser();

 private:
  // `source` is read when the report goes out, and leads its parameters.
  void Report(std::string event, AnalyticsParameters parameters, std::function<std::string()> source = {});
};

}  // namespace dravola
