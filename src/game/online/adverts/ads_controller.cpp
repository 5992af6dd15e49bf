/*
 * Joins three things: watch counters kept in a save file, the limits of the player's advert class,
 * and the mediation that shows the adverts. The constructor loads the counters while the limits
 * are still unknown, so InitAds has to follow to bring in quotas and cooldowns. Rewarded videos go
 * through ShowVideo, and a watch is counted in OnWatchAdsCompleted. Interstitials must pass
 * CanShowIntersAds, which reads a video counter as well: one placement keeps them away while it
 * refuses another video.
 */
#include "game/online/adverts/ads_controller.h"

#include "engine/core/log.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/player/player_classify_controller.h"
#include "game/foundation/record/save_file.h"
#include "game/foundation/remote/firebase_service_controller.h"
#include "game/online/adverts/max_ads_controller.h"
#include "game/online/analytics/app_metrica_tracking.h"
#include "game/online/backend/api_controller.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace dravola {
namespace {

constexpr const char* kCountersFile = "ads_data.dat";
// Rewarded videos are on offer once this level of the first restaurant is won.
constexpr int kFirstVideoLevel = 3;

void ReportAvailability(const char* adType, const std::string& namePlace, bool isAvailable) {
  AppMetricaTracking::Instance().LogEventAds("video_ads_available", adType, namePlace,
                                             isAvailable ? "success" : "not_available", Device::Instance().IsOnline());
}

}  // namespace

void AdsController::InitAds() {
  const PlayerClassifyController& classification = PlayerClassifyController::Instance();
  adsSettings = classification.GetAdsSettings().adsSettings;
  pacing.condition = classification.GetAdsFullCondition();
  adsDataCollection.UpdateAdsCollection(adsSettings);
}

// A file that is absent or does not parse ends in ResetData, which writes a new one over it. When
// the constructor calls this, adsSettings is still empty, so the collection saved then holds no
// counters until InitAds brings the list.
void AdsController::LoadAdsData() {
  try {
    if (const auto text = ReadSaveFile(kCountersFile)) {
      adsDataCollection = AdsDataCollection::Parse(*text, kCountersFile);
      return;
    }
  } catch (const DataError& error) {
    log::Error("{}", error.what());
  }
  ResetData();
}

void AdsController::ResetData() {
  adsDataCollection = AdsDataCollection(adsSettings);
  SaveAdsData();
}

void AdsController::SaveAdsData() const { WriteSaveFile(kCountersFile, adsDataCollection.ToText()); }

void AdsController::WatchVideo(const std::string& adsName, const std::string& namePlace, Callback onReward,
                               const Callback& onNoReward) {
  ReportAvailability("rewarded", namePlace, CanOfferVideo(adsName));
  // The advert may end after this method has returned, so the handler owns copies of the name and
  // the callback. The watch is counted and saved before onReward runs, so a panel that asks
  // CanShowAds from its reward already sees the new count.
  const auto countAndReward = [this, adsName, onReward = std::move(onReward)] {
    OnWatchAdsCompleted(adsName);
    if (onReward) onReward();
    // Reported once the reward is in hand, as every reward handler of the game does.
    APIController::Instance().LogEventViewAds(adsName);
  };
  // ShowVideo got a copy of onNoReward, so it can still be called here. False means that no
  // callback was handed on, which keeps onNoReward from running twice.
  if (!ShowVideo(countAndReward, {}, onNoReward, namePlace) && onNoReward) onNoReward();
}

bool AdsController::IsRewardVideoAdsReady() const {
  return DataController::Instance().GetLevelState(1, kFirstVideoLevel) > 0 && Device::Instance().IsOnline();
}

bool AdsController::CanShowAds(const std::string& adsName) {
  AdsData& counter = adsDataCollection.GetAdsDataByName(adsName);
  // The limits are looked up by the counter's name, not by the argument. An unknown placement gets
  // the spare counter, whose name is "default", and so the limits listed under "default", if there
  // are any.
  return counter.CanShowAds(GetAdsSettingByName(counter.adsName), LocalStamp());
}

void AdsController::ShowVideoReward(Callback onUserEarnedReward, const Callback& onAdClosed,
                                    const std::string& namePlace) {
  if (!ShowVideo(std::move(onUserEarnedReward), onAdClosed, {}, namePlace) && onAdClosed) onAdClosed();
}

bool AdsController::ShowVideo(Callback onReward, Callback onClosed, Callback onNoReward, const std::string& namePlace) {
  pacing.RestartLevelCounts();
  MaxAdsController& mediation = MaxAdsController::Instance();
  // Asked once and kept, so that the advert, the recorded outcome and the returned value agree.
  const bool isReady = mediation.IsVideoRewardAdsReady();
  if (isReady) mediation.ShowVideoAds(std::move(onReward), std::move(onClosed), std::move(onNoReward), namePlace);
  RecordAdOutcome(AdUnit::Rewarded, namePlace, isReady ? "start" : "fail");
  return isReady;
}

void AdsController::OnWatchAdsCompleted(const std::string& adsName) {
  adsDataCollection.GetAdsDataByName(adsName).OnShowAds(LocalStamp());
  SaveAdsData();
}

void AdsController::ResetAdsCount(const std::string& adsName) {
  // The time stamp stays, so a running cooldown goes on; only the quota is free again.
  adsDataCollection.GetAdsDataByName(adsName).adsCount = 0;
}

int AdsController::GetAdsCooldown(const std::string& adsName) {
  const AdsData& counter = adsDataCollection.GetAdsDataByName(adsName);
  return counter.GetAdsCooldown(GetAdsSettingByName(counter.adsName), LocalStamp());
}

AdsSetting AdsController::GetAdsSettingByName(const std::string& name) const {
  // Searched from the back: of two entries with one name the later counts, as in
  // AdsDataCollection::Find.
  const auto last = std::ranges::find(adsSettings.rbegin(), adsSettings.rend(), name, &AdsSetting::adsName);
  return last == adsSettings.rend() ? AdsSetting{} : *last;
}

void AdsController::OfferInterstitial(int chap, int level, AdMoment moment, const std::string& namePlace,
                                      Callback carryOn) {
  // Calling an empty std::function throws, so a callback that does nothing takes its place.
  if (!carryOn) carryOn = [] {};
  if (!CanShowIntersAds(chap, level, moment)) return carryOn();
  // The report asks again, as for a win, and so counts as one skipped win towards the next interstitial.
  ReportAvailability("interstitial", namePlace, CanShowIntersAds(chap, level, AdMoment::Win));
  ShowInterstitial(std::move(carryOn), namePlace);
}

bool AdsController::CanShowIntersAds(int chap, int level, AdMoment moment) {
  const float moneyThreshold = PlayerClassifyController::Instance().playerClassifyData.moneyThreshold;
  const bool isSpared = IsFreeOfInterstitials() || Settings::Instance().GetFloat(stored::kIapValue) >= moneyThreshold;
  // A spared player does not reach the pacing, so its counts stand still for them.
  return !isSpared && pacing.Allows(chap, level, moment, Time::Now());
}

bool AdsController::IsFreeOfInterstitials() {
  // With a cooldown of 1800 and a watch at stamp 1000, the placement refuses up to 2800, and
  // interstitials stay away as long. A used-up quota refuses too, until the count is forgotten.
  return DataController::Instance().RemoveAds() == 1 || !CanShowAds(kNoInterstitialPlacement);
}

void AdsController::ShowInterstitial(Callback onIntersAdsClosed, const std::string& namePlace) {
  if (FirebaseServiceController::Instance().GetShowInterstitial() == "1" && Device::Instance().IsOnline()) {
    ++interstitialDisplayedCount;
    // The gap runs from the attempt, not from the moment the advert closes.
    ResetTimeStamp();
    MaxAdsController& mediation = MaxAdsController::Instance();
    const bool isReady = mediation.IsInterstitialAdsReady();
    RecordAdOutcome(AdUnit::Interstitial, namePlace, isReady ? "start" : "fail");
    // The callback now belongs to the mediation. Returning here keeps the last line from running
    // it as well.
    if (isReady) return mediation.ShowInterstitial(std::move(onIntersAdsClosed));
  }
  if (onIntersAdsClosed) onIntersAdsClosed();
}

void AdsController::ResetTimeStamp() { pacing.RestartGap(Time::Now()); }

}  // namespace dravola
