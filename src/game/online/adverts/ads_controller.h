// The advert service. It counts the rewarded videos watched at each named placement, decides when an interstitial
// may interrupt, and has the mediation wrapper show them. Most panels need three calls:
//
//   if (ads.CanOfferVideo("x2Win")) ...show the button...
//   ads.WatchVideo("x2Win", "win_panel", Guard([this] { DoubleGold(); }));
//   ads.OfferInterstitial(chapter, id, AdMoment::Win, "win_panel", Guard([this] { GoToMenu(); }));
#pragma once

#include <functional>
#include <string>

#include "engine/scene/service.h"
#include "game/online/adverts/ads_data.h"
#include "game/online/adverts/interstitial_pacing.h"

namespace dravola {

// Watching this placement keeps interstitials away for its cooldown.
inline constexpr const char* kNoInterstitialPlacement = "no_interstitial";

class AdsController : public Service<AdsController> {
 public:
  using Callback = std::function<void()>;

  AdsController() { LoadAdsData(); }

  // Takes the limits of the player's advert class from the classification.
  void InitAds();
  void LoadAdsData();
  void ResetData();

  // Rewarded videos

  // Videos are on offer at all, and this placement allows one.
  bool CanOfferVideo(const std::string& adsName) { return IsRewardVideoAdsReady() && CanShowAds(adsName); }
  // A tap on an offer, from start to end. It reports the video's availability and shows it; on the reward it
  // counts the watch, calls `onReward` and then reports the view to the back end. When there is no video, or the player
  // skips it, `onNoReward` runs in its place. The facade's "ads_show" and "ads_viewed" are left to the caller.
  void WatchVideo(const std::string& adsName, const std::string& namePlace, Callback onReward,
                  const Callback& onNoReward = {});

  bool IsRewardVideoAdsReady() const;
  bool CanShowAds(const std::string& adsName);
  // Counts nothing. With no video at hand `onAdClosed` runs at once; after a skipped one, neither callback does.
  void ShowVideoReward(Callback onUserEarnedReward, const Callback& onAdClosed, const std::string& namePlace);
  void OnWatchAdsCompleted(const std::string& adsName);
  void ResetAdsCount(const std::string& adsName);
  // Whole minutes until the placement's cooldown ends, at least 1.
  int GetAdsCooldown(const std::string& adsName);
  // The default limits for a placement that is not listed.
  AdsSetting GetAdsSettingByName(const std::string& name) const;

  // Interstitials

  // Asks the rules, reports the availability and shows one if allowed. `carryOn` runs once in every case.
  void OfferInterstitial(int chap, int level, AdMoment moment, const std::string& namePlace, Callback carryOn);

  // Not a plain question: a refusal counts a skipped moment, and a pass starts that count again.
  bool CanShowIntersAds(int chap, int level, AdMoment moment);
  // The player bought their removal, or watched a video for a rest from them that still runs.
  bool IsFreeOfInterstitials();
  // Applies none of the rules. The callback runs once: when the advert closes, or at once when none is shown.
  void ShowInterstitial(Callback onIntersAdsClosed, const std::string& namePlace);
  // Starts the gap between two interstitials again.
  void ResetTimeStamp();
  int InterstitialDisplayedCount() const { return interstitialDisplayedCount; }

 private:
  void SaveAdsData() const;
  // False, with no callback called, when no video is loaded.
  bool ShowVideo(Callback onReward, Callback onClosed, Callback onNoReward, const std::string& namePlace);

  std::vector<AdsSetting> adsSettings;
  AdsDataCollection adsDataCollection;
  InterstitialPacing pacing;
  int interstitialDisplayedCount = 0;
};

}  // namespace dravola
