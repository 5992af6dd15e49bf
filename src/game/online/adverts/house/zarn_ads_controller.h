// The client of our campaign server. At start it fetches the running campaigns, downloads the creatives that it
// lacks and removes the files it wrote for those that are no longer listed; it reports which are shown and clicked,
// and can show them as full-screen adverts.
#pragma once

#include <deque>
#include <functional>

#include "engine/scene/service.h"
#include "game/online/adverts/house/campaigns.h"

namespace dravola {

struct HttpReply;

enum class CampaignAct { Shown = 1, Clicked = 2 };

class ZarnAdsController : public Service<ZarnAdsController> {
 public:
  using Callback = std::function<void()>;

  // The available creatives of these types, type by type, each with its campaign's id and link.
  std::vector<AdsElement> GetAdsElementWithType(std::initializer_list<CreativeType> types) const;
  // Fire and forget.
  void UpdateAdsCampaign(const AdsElement& creative, CampaignAct act) const;

  // With no creative to show, the two Show operations do nothing and call nothing.
  bool IsInterstitialAdsReady() const;
  void ShowInterstitial(Callback onAdClosed);
  bool IsVideoRewardAdsReady() const;
  void ShowVideoAds(Callback onUserEarnedReward, Callback onAdClosed);

  // Creatives come with the campaign list and cannot be loaded on demand: these log that and answer false.
  static bool LoadInterstitial();
  static bool LoadRewardedVideo();

 protected:
  void Start() override;

 private:
  void LoadData();
  void SaveData() const;
  void FetchCampaigns();
  void OnCampaigns(const HttpReply& reply);
  void CacheNextElement();
  // Removes the files that it wrote and `listed` does not name.
  void RemoveUnlistedCreatives(const AdsCampaignCollection& listed);
  // What the files of the listed creatives other than this one take.
  std::size_t CachedBytesBeside(const AdsElement& creative) const;
  std::vector<AdsElement> Images() const;
  std::vector<AdsElement> Videos() const;

  AdsCampaignCollection campaigns;
  // The creative files that it wrote, by path: whatever else is in the data folder is not its to remove.
  std::set<std::string> written;
  std::deque<AdsElement> toDownload;
  bool canShowRewardOffline = true;
};

}  // namespace dravola
