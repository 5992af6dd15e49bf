/*
 * Loads, shows and reports interstitials and rewarded videos through AdMediation. Start connects
 * to its two signals before asking it to initialise; the first loads follow from `initialised`,
 * and later ones from an advert that closed or could not be shown, a failed load's retry or, for
 * interstitials, a check every 30 s. A Show call stores the caller's callbacks, and the event
 * handlers later take them out and run them, so one set per unit is held at a time.
 */
#include "game/online/adverts/max_ads_controller.h"

#include <algorithm>

#include "game/foundation/audio_controller.h"
#include "game/online/analytics/app_metrica_tracking.h"
#include "game/online/analytics/firebase_trackings.h"
#include "game/online/backend/api_controller.h"

namespace dravola {
namespace {

using Kind = AdEvent::Kind;

constexpr float kInitialiseDelay = 0.1f;
constexpr float kReloadCheckSeconds = 30;
// The wait after a failed load doubles this many times, up to 64 s.
constexpr int kMostDoublings = 6;

// Callers may leave a callback empty, and calling an empty std::function would throw
// std::bad_function_call.
void CallIfSet(const std::function<void()>& callback) {
  if (callback) callback();
}

// APIController drops its copy when no level is current, while the Analytics event goes out
// regardless.
void ReportRevenue(const AdImpression& impression) {
  const std::string platform = AdMediation::Instance().PlatformName();
  Analytics::Instance().LogEvent("ad_impression", {{"ad_platform", platform},
                                                   {"ad_source", impression.network},
                                                   {"ad_unit_name", impression.unitId},
                                                   {"ad_format", impression.format},
                                                   {"currency", "USD"},
                                                   {"value", impression.revenue}});
  APIController::Instance().LogIaaAdImpression(platform, impression);
}

}  // namespace

void RecordAdOutcome(AdUnit unit, const std::string& placement, const std::string& result) {
  const char* adType = unit == AdUnit::Rewarded ? "rewarded" : "interstitial";
  AppMetricaTracking::Instance().LogEventAds("video_ads_outcome", adType, placement, result, true);
}

void MaxAdsController::Start() {
  AdMediation& mediation = AdMediation::Instance();
  mediation.reported.Connect(*this, [this](const AdEvent& event) {
    event.unit == AdUnit::Rewarded ? OnRewardedEvent(event) : OnInterstitialEvent(event);
  });
  mediation.initialised.Connect(*this, [this] {
    FirebaseTrackings::Instance().LogEventAdsFullLoad();
    LoadIfNeeded(AdUnit::Interstitial);
    LoadIfNeeded(AdUnit::Rewarded);
  });
  After(kInitialiseDelay, [] { AdMediation::Instance().Initialise(); }).Real();
  Run(KeepInterstitialLoaded());
}

bool MaxAdsController::IsVideoRewardAdsReady() const { return AdMediation::Instance().IsReady(AdUnit::Rewarded); }

bool MaxAdsController::IsInterstitialAdsReady() const { return AdMediation::Instance().IsReady(AdUnit::Interstitial); }

void MaxAdsController::ShowVideoAds(Callback onUserEarnedReward, Callback onAdClosed, Callback onNoReward,
                                    std::string namePlace) {
  if (!IsVideoRewardAdsReady()) return;
  // Set before Show, so that an event raised by it finds this caller's callbacks and not those of
  // an earlier video.
  video = {std::move(onUserEarnedReward), std::move(onAdClosed), std::move(onNoReward)};
  namePlaceReward = std::move(namePlace);
  AdMediation::Instance().Show(AdUnit::Rewarded);
  AudioController::Instance().PauseMusic();
}

void MaxAdsController::ShowInterstitial(Callback onAdClosed) {
  if (!IsInterstitialAdsReady()) return;
  onInterstitialClosed = std::move(onAdClosed);
  AdMediation::Instance().Show(AdUnit::Interstitial);
}

Routine MaxAdsController::KeepInterstitialLoaded() {
  for (;;) {
    co_await Seconds(kReloadCheckSeconds);
    LoadIfNeeded(AdUnit::Interstitial);
  }
}

void MaxAdsController::LoadIfNeeded(AdUnit unit) {
  if (!AdMediation::Instance().IsReady(unit)) AdMediation::Instance().Load(unit);
}

// The count is raised before the wait is worked out: the first failure waits 1 << 1 = 2 s, the
// third 8 s, and the sixth and later ones 64 s. It is the unit's own counter, which a Loaded event
// sets back to 0.
void MaxAdsController::RetryLoad(AdUnit unit, int& failures) {
  failures = std::min(failures + 1, kMostDoublings);
  // Keyed, or each failed periodic check would start one more endless chain of retries.
  After(static_cast<float>(1 << failures), [this, unit] {
    LoadIfNeeded(unit);
  }).Key(unit == AdUnit::Rewarded ? "retry_rewarded" : "retry_interstitial");
}

void MaxAdsController::OnInterstitialEvent(const AdEvent& event) {
  FirebaseTrackings& trackings = FirebaseTrackings::Instance();
  switch (event.kind) {
    case Kind::Loaded:
      interstitialLoadFailures = 0;
      break;
    case Kind::LoadFailed:
      trackings.LogEventAdsFullLoadFail(event.error);
      RetryLoad(event.unit, interstitialLoadFailures);
      break;
    case Kind::Displayed:
      trackings.LogEventAdsFullShowSuc();
      break;
    case Kind::DisplayFailed:
      RecordAdOutcome(event.unit, "", "failed");
      trackings.LogEventAdsFullShowFail(event.error);
      EndInterstitial();
      break;
    case Kind::Clicked:
      RecordAdOutcome(event.unit, "", "clicked");
      trackings.LogEventAdsFullClick();
      break;
    case Kind::Hidden:
      RecordAdOutcome(event.unit, "", "watched");
      EndInterstitial();
      break;
    case Kind::RewardReceived:
    case Kind::RevenuePaid:
      break;
  }
}

void MaxAdsController::OnRewardedEvent(const AdEvent& event) {
  switch (event.kind) {
    case Kind::Loaded:
      rewardedLoadFailures = 0;
      break;
    case Kind::LoadFailed:
      RetryLoad(event.unit, rewardedLoadFailures);
      break;
    case Kind::Displayed:
      break;
    case Kind::DisplayFailed:
      RecordAdOutcome(event.unit, namePlaceReward, "failed");
      EndVideo();
      break;
    case Kind::Clicked:
      RecordAdOutcome(event.unit, namePlaceReward, "clicked");
      break;
    case Kind::Hidden:
      EndVideo();
      break;
    case Kind::RewardReceived: {
      // Emptied here so that a Hidden event after the reward finds no onNoReward: a watched video
      // must not also be answered as a skipped one.
      const Video watched = std::exchange(video, {});
      CallIfSet(watched.onReward);
      CallIfSet(watched.onClosed);
      AudioController::Instance().UnPauseMusic();
      RecordAdOutcome(event.unit, namePlaceReward, "watched");
      break;
    }
    case Kind::RevenuePaid:
      if (event.impression) ReportRevenue(*event.impression);
      break;
  }
}

// The stored callback is taken out before it runs, so it is called once, and one that itself shows
// an advert can store a new callback without having it wiped afterwards.
void MaxAdsController::EndInterstitial() {
  CallIfSet(std::exchange(onInterstitialClosed, {}));
  LoadIfNeeded(AdUnit::Interstitial);
}

// Ends a video that was closed or could not be shown. The callback comes last, once the music is
// back and the next load is asked for; it is empty if the reward came first.
void MaxAdsController::EndVideo() {
  AudioController::Instance().UnPauseMusic();
  LoadIfNeeded(AdUnit::Rewarded);
  CallIfSet(std::exchange(video, {}).onNoReward);
}

}  // namespace dravola
