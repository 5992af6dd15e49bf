// Wraps the advert mediation service: it keeps both units loaded, turns their events into the callbacks of whoever
// asked for the advert, and reports them. The game asks AdsController, which asks this.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/service.h"
#include "platform/ad_mediation.h"

namespace dravola {

// Reports to the second analytics facade what became of an advert.
void RecordAdOutcome(AdUnit unit, const std::string& placement, const std::string& result);

class MaxAdsController : public Service<MaxAdsController> {
 public:
  using Callback = std::function<void()>;

  bool IsVideoRewardAdsReady() const;
  bool IsInterstitialAdsReady() const;

  // Both do nothing when their unit is not ready. A video that ends in its reward calls the first two callbacks,
  // in order; one that is skipped or cannot be shown calls only `onNoReward`.
  void ShowVideoAds(Callback onUserEarnedReward, Callback onAdClosed, Callback onNoReward, std::string namePlace);
  void ShowInterstitial(Callback onAdClosed);

 protected:
  void Start() override;

 private:
  struct Video {
    Callback onReward;
    Callback onClosed;
    Callback onNoReward;
  };

  Routine KeepInterstitialLoaded();
  void LoadIfNeeded(AdUnit unit);
  void RetryLoad(AdUnit unit, int& failures);
  void OnInterstitialEvent(const AdEvent& event);
  void OnRewardedEvent(const AdEvent& event);
  void EndInterstitial();
  void EndVideo();

  Callback onInterstitialClosed;
  Video video;
  std::string namePlaceReward;
  int interstitialLoadFailures = 0;
  int rewardedLoadFailures = 0;
};

}  // namespace dravola
