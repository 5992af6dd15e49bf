#include "game/online/adverts/house/zarn_ads_controller.h"

#include <nlohmann/json.hpp>

#include <set>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "game/foundation/record/save_file.h"
#include "game/online/adverts/house/house_advert_views.h"
#include "game/online/backend/app_identity.h"
#include "platform/deployment.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/http.h"

namespace dravola {
namespace {

constexpr const char* kCacheFile = "ads_inhouse_data.dat";
constexpr const char* kListPath = "/api/camp/get";
constexpr const char* kUpdatePath = "/api/camp/update";

constexpr float kFetchDelay = 1;
constexpr float kLongestDownload = 60;
// A larger reply is not accepted. Two creatives of this size fill the default room of 64 MiB
// exactly.
constexpr std::size_t kLargestCreative = 32 << 20;
constexpr std::size_t kDefaultCacheBytes = 64 << 20;

std::string Server() { return Deployment::Instance().Get("campaigns.url"); }

// How much room the creatives of the listed campaigns may take in the data folder, together.
std::size_t CacheBytes() {
  const std::string set = Deployment::Instance().Get("campaigns.cache_bytes");
  return set.empty() ? kDefaultCacheBytes : std::strtoull(set.c_str(), nullptr, 10);
}

// Where the creatives of these campaigns are kept, for those that may be kept at all.
std::set<std::string> CreativePaths(const AdsCampaignCollection& campaigns) {
  std::set<std::string> paths;
  for (const AdsCampaign& campaign : campaigns.result) {
    for (const AdsElement& creative : campaign.arrImages) {
      if (const auto path = creative.GetAdsPath()) paths.insert(*path);
    }
  }
  return paths;
}

bool ReportUnsupported(std::string_view operation) {
  log::Warning("House adverts do not support {}", operation);
  return false;
}

}  // namespace

void ZarnAdsController::Start() {
  After(kFetchDelay, [this] {
    // The kept list has to be in place before the reply comes, as OnCampaigns decides by it what
    // is new and which files to remove.
    LoadData();
    FetchCampaigns();
  });
}

void ZarnAdsController::LoadData() {
  try {
    if (const auto text = ReadSaveFile(kCacheFile)) {
      // Parsed into a local first, so a damaged file leaves both members as they were.
      CampaignCache cache = CampaignCache::Parse(*text, kCacheFile);
      campaigns = std::move(cache.campaigns);
      written = std::move(cache.written);
    }
  } catch (const DataError& error) {
    log::Error("{}", error.what());
  }
}

void ZarnAdsController::SaveData() const { WriteSaveFile(kCacheFile, CampaignCache{campaigns, written}.ToText()); }

void ZarnAdsController::FetchCampaigns() {
  // Without a server address nothing is requested, but the campaigns read from the cache stay
  // usable.
  if (Server().empty()) return;
  Http::Instance().Send(
      {.url = fmt::format("{}{}?appId={}&os={}", Server(), kListPath, PercentEncode(AppId()), OsNumber())},
      Guard([this](const HttpReply& reply) { OnCampaigns(reply); }));
}

void ZarnAdsController::OnCampaigns(const HttpReply& reply) {
  if (!reply.IsSuccess()) return log::Warning("No campaign list: {}", reply.Failure());
  AdsCampaignCollection fetched;
  try {
    fetched = AdsCampaignCollection::Parse(reply.body, kListPath);
  } catch (const DataError& error) {
    return log::Warning("No campaign list: {}", error.what());
  }
  for (const AdsCampaign& campaign : fetched.result) {
    // A known campaign is queued again when one of its files is missing. All its creatives are
    // then fetched, also those already there.
    if (!campaigns.IsCampaignNew(campaign) && campaign.IsCampaignCached()) continue;
    // The filter backs the value() call in CacheNextElement, which would throw for a creative
    // without a path.
    std::ranges::copy_if(campaign.arrImages, std::back_inserter(toDownload),
                         [](const AdsElement& creative) { return creative.GetAdsPath().has_value(); });
  }
  // Noted in the same save as the new list, so that a file the cache wrote is never left behind unknown.
  RemoveUnlistedCreatives(fetched);
  // The old list is needed up to here for the comparison. The new one must be in place before the
  // downloads start, because CachedBytesBeside measures the files that it names.
  campaigns = std::move(fetched);
  SaveData();
  CacheNextElement();
}

void ZarnAdsController::CacheNextElement() {
  if (toDownload.empty()) return;
  // A copy, since pop_front destroys the entry and the reply arrives later.
  const AdsElement creative = toDownload.front();
  toDownload.pop_front();
  const auto onReply = [this, creative](const HttpReply& reply) {
    if (!reply.IsSuccess()) {
      log::Warning("No creative {}: {}", creative.name, reply.Failure());
    } else if (const std::size_t others = CachedBytesBeside(creative); others + reply.body.size() > CacheBytes()) {
      log::Warning("No room for creative {}: it has {} bytes, and the others take {} of {}", creative.name,
                   reply.body.size(), others, CacheBytes());
    } else if (const std::string path = creative.GetAdsPath().value(); !Files::Instance().Write(path, reply.body)) {
      log::Warning("Fail to cache ads {}", creative.name);
    } else if (written.insert(path).second) {
      // A file written but not yet noted, when the game is killed in between, is left behind rather than mistaken.
      SaveData();
    }
    // Runs after a failure too, so one bad creative does not hold up the rest of the queue.
    CacheNextElement();
  };
  Http::Instance().Send({.url = creative.url, .timeoutSeconds = kLongestDownload, .maxReplyBytes = kLargestCreative},
                        Guard(onReply));
}

// Only the files that it wrote are ours to remove: a name on the list may be that of a file that was there before, or
// of one whose download failed.
void ZarnAdsController::RemoveUnlistedCreatives(const AdsCampaignCollection& listed) {
  const std::set<std::string> named = CreativePaths(listed);
  std::erase_if(written, [&named](const std::string& path) {
    if (named.contains(path)) return false;
    if (Files::Instance().Has(path)) {
      log::Info("The creative {} is no longer listed", path);
      Files::Instance().Remove(path);
    }
    // The path is forgotten even if the file was already gone, so the set does not gather stale
    // entries.
    return true;
  });
}

std::size_t ZarnAdsController::CachedBytesBeside(const AdsElement& creative) const {
  std::set<std::string> paths = CreativePaths(campaigns);
  // The creative's own old file does not count, because the download will replace it. The paths
  // form a set, so a file that two campaigns share is counted once.
  paths.erase(creative.GetAdsPath().value_or(""));
  std::size_t bytes = 0;
  for (const std::string& path : paths) bytes += Files::Instance().SizeOf(path).value_or(0);
  return bytes;
}

std::vector<AdsElement> ZarnAdsController::GetAdsElementWithType(std::initializer_list<CreativeType> types) const {
  std::vector<AdsElement> found;
  for (const CreativeType type : types) {
    for (const AdsCampaign& campaign : campaigns.result) {
      for (const AdsElement& creative : campaign.arrImages) {
        if (!creative.Is(type) || !creative.IsAdsAvaiable()) continue;
        // The link and the id are the campaign's, not the creative's. CreativeLink opens this
        // targetUrl, and UpdateAdsCampaign sends this id as "campId", so a creative taken straight
        // from the list would report the wrong thing.
        found.push_back({creative.type, creative.url, creative.name, campaign.targetUrl, campaign.id});
      }
    }
  }
  return found;
}

void ZarnAdsController::UpdateAdsCampaign(const AdsElement& creative, CampaignAct act) const {
  if (Server().empty()) return;
  const Json status{{"appId", AppId()},
                    {"deviceId", Device::Instance().UniqueId()},
                    {"campId", creative.id},
                    {"os", OsNumber()},
                    {"act", static_cast<int>(act)},
                    {"type", std::atoi(creative.type.c_str())}};
  Http::Instance().Send({"POST", Server() + kUpdatePath, {{"Content-Type", "application/json"}}, DumpJson(status)},
                        [](const HttpReply&) {});
}

std::vector<AdsElement> ZarnAdsController::Images() const {
  // The order of the types sets only the order of the result; the show methods pick from the whole
  // list by chance.
  return GetAdsElementWithType({CreativeType::LandscapeImage, CreativeType::PortraitImage});
}

std::vector<AdsElement> ZarnAdsController::Videos() const {
  return GetAdsElementWithType({CreativeType::LandscapeVideo, CreativeType::PortraitVideo});
}

// Looks at the files anew at each call, so an advert becomes ready as soon as its download is
// written.
bool ZarnAdsController::IsInterstitialAdsReady() const { return !Images().empty(); }

void ZarnAdsController::ShowInterstitial(Callback onAdClosed) {
  const std::vector<AdsElement> images = Images();
  if (images.empty()) return;
  // A reference into the local list, which lives until the report below has been sent.
  const AdsElement& image = Chance().Pick(images);
  ShowPopup<ZarnInterstitialAds>(image, std::move(onAdClosed));
  UpdateAdsCampaign(image, CampaignAct::Shown);
}

bool ZarnAdsController::IsVideoRewardAdsReady() const {
  return !Videos().empty() && (Device::Instance().IsOnline() || canShowRewardOffline);
}

void ZarnAdsController::ShowVideoAds(Callback onUserEarnedReward, Callback onAdClosed) {
  if (!Device::Instance().IsOnline()) {
    canShowRewardOffline = false;
    return;
  }
  const std::vector<AdsElement> videos = Videos();
  if (videos.empty()) return;
  const AdsElement& video = Chance().Pick(videos);
  ShowPopup<ZarnVideoAds>(video, std::move(onUserEarnedReward), std::move(onAdClosed));
  // Reported as shown when the popup is requested, whether or not the video is watched to the end.
  UpdateAdsCampaign(video, CampaignAct::Shown);
}

// Nothing loads on request here, so the answer is false every time; CacheNextElement brings the
// files in on its own.
bool ZarnAdsController::LoadInterstitial() { return ReportUnsupported("LoadInterstitial"); }

bool ZarnAdsController::LoadRewardedVideo() { return ReportUnsupported("LoadRewardedVideo"); }

}  // namespace dravola
