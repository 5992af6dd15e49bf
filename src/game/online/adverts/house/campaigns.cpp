/*
 * Reads and writes the campaign list, and decides where the file of each creative may lie. The
 * server's reply and the cache file share one reader, AdsCampaignCollection::Read; the cache adds
 * the "written" set beside the list. Errors are contained at the smallest level: a bad creative,
 * campaign or path is logged and skipped, and only a text without a usable list fails as a whole.
 * File names come from outside, so GetAdsPath is the one place that turns a name into a path.
 */
#include "game/online/adverts/house/campaigns.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/field.h"
#include "engine/core/log.h"
#include "game/foundation/remote/record_reading.h"
#include "game/online/analytics/level_label.h"
#include "game/online/cloud/database_controller.h"
#include "platform/files.h"

namespace dravola {
namespace {

constexpr std::string_view kCreativeFolder = "creatives/";

bool IsPlainFileName(std::string_view name) {
  // The parameter is unsigned so that bytes above 127, as in UTF-8 names, do not turn negative and
  // count as control characters.
  const auto isUnfit = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
  return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isUnfit);
}

// The profile picture is the only picture or video among the game's own files.
bool CouldBeOurOwnFile(const std::string& name) {
  // A name without one of these endings might be that of a save file, so GetAdsPath moves it to
  // the creatives folder. "a.png" stays "a.png", while "ads_data.dat" becomes
  // "creatives/ads_data.dat". The check ignores case, so "A.PNG" counts as a picture.
  constexpr std::array kMediaEndings{".png", ".jpg", ".jpeg", ".webp", ".gif", ".mp4", ".mov", ".webm"};
  const std::string lower = LowerCase(name);
  return lower == kProfilePictureFile ||
         std::ranges::none_of(kMediaEndings, [&](const char* ending) { return lower.ends_with(ending); });
}

AdsElement ReadCreative(const Field& field) {
  AdsElement creative{field["type"].Or(""), field["url"].Or(""), field["name"].Or(""), field["targetUrl"].Or(""),
                      field["id"].Or("")};
  // The failure is caught in ReadCampaign, which drops this creative and reads on.
  if (!creative.GetAdsPath()) field["name"].Fail("expected a plain file name");
  return creative;
}

// A creative that is turned down costs only itself: its campaign counts as whole without it, and is not fetched
// again for its sake.
AdsCampaign ReadCampaign(const Field& field) {
  AdsCampaign campaign{
      field["id"].Or(""), field["pknId"].Or(""), field["targetUrl"].Or(""), {}, field["time"].Or<std::int64_t>(0)};
  for (const Field& creative : field["arrImages"].Items()) {
    try {
      campaign.arrImages.push_back(ReadCreative(creative));
    } catch (const DataError& error) {
      log::Warning("A creative is left out: {}", error.what());
    }
  }
  return campaign;
}

// The code is kept but means nothing to us, so a mistyped one costs only itself.
int ReadCode(const Field& field) {
  try {
    return field.Or(0);
  } catch (const DataError& error) {
    log::Warning("The campaign list's code is left out: {}", error.what());
    return 0;
  }
}

// Only where a creative of some name is kept: a damaged cache file never names another file to remove.
bool IsCreativePath(const std::string& path) {
  const std::string name = path.starts_with(kCreativeFolder) ? path.substr(kCreativeFolder.size()) : path;
  // The folder is taken off and the path built again; only a path that comes out the same is
  // accepted. "creatives/ads_data.dat" does, but "ads_data.dat" gains the folder and
  // "creatives/a.png" loses it, so both are refused.
  return AdsElement{"", "", name, "", ""}.GetAdsPath() == path;
}

std::set<std::string> ReadWritten(const Field& field) {
  std::set<std::string> written;
  for (const Field& entry : ItemsOrNone(field, "The kept creatives are left out")) {
    try {
      const auto path = entry.As<std::string>();
      if (!IsCreativePath(path)) entry.Fail(fmt::format("{:?} is not where a creative is kept", path));
      written.insert(path);
    } catch (const DataError& error) {
      log::Warning("A kept creative is left out: {}", error.what());
    }
  }
  return written;
}

}  // namespace

std::optional<std::string> AdsElement::GetAdsPath() const {
  // No path means that the creative can be neither stored nor read, so the callers check for it
  // first.
  if (!IsPlainFileName(name)) return std::nullopt;
  return CouldBeOurOwnFile(name) ? std::string(kCreativeFolder) + name : name;
}

bool AdsElement::IsAdsAvaiable() const {
  const auto path = GetAdsPath();
  return path && Files::Instance().Has(*path);
}

std::string AdsElement::ReadFile() const {
  const auto path = GetAdsPath();
  return path ? Files::Instance().Read(*path).value_or("") : "";
}

// A campaign without creatives counts as cached, since there is nothing to fetch for it.
bool AdsCampaign::IsCampaignCached() const { return std::ranges::all_of(arrImages, &AdsElement::IsAdsAvaiable); }

AdsCampaignCollection AdsCampaignCollection::Parse(std::string_view text, std::string source) {
  return Read(Field::Parse(text, std::move(source)));
}

AdsCampaignCollection AdsCampaignCollection::Read(const Field& root) {
  // A missing list must not pass for an empty one: an empty list is valid, and makes the campaign
  // client remove the creatives it had written.
  if (!root["result"].IsList()) root["result"].Fail("expected a list");
  AdsCampaignCollection collection{ReadCode(root["code"]), {}};
  for (const Field& campaign : root["result"].Items()) {
    try {
      collection.result.push_back(ReadCampaign(campaign));
    } catch (const DataError& error) {
      log::Warning("A campaign is left out: {}", error.what());
    }
  }
  return collection;
}

// The keys have to match those that ReadCampaign and ReadCreative look up. A key that differs
// would read back as its default, without an error.
Json AdsCampaignCollection::ToJson() const {
  Json campaigns = Json::array();
  for (const AdsCampaign& campaign : result) {
    Json creatives = Json::array();
    for (const AdsElement& creative : campaign.arrImages) {
      creatives.push_back({{"type", creative.type},
                           {"url", creative.url},
                           {"name", creative.name},
                           {"targetUrl", creative.targetUrl},
                           {"id", creative.id}});
    }
    campaigns.push_back({{"id", campaign.id},
                         {"pknId", campaign.pknId},
                         {"targetUrl", campaign.targetUrl},
                         {"arrImages", creatives},
                         {"time", campaign.time}});
  }
  return {{"code", code}, {"result", campaigns}};
}

std::string AdsCampaignCollection::ToText() const { return DumpJson(ToJson()); }

bool AdsCampaignCollection::IsCampaignNew(const AdsCampaign& campaign) const {
  // Both id and time must match. If id 7 is known with time 100, then id 7 with time 101 is new,
  // and its creatives are fetched again.
  return std::ranges::none_of(
      result, [&](const AdsCampaign& known) { return known.id == campaign.id && known.time == campaign.time; });
}

CampaignCache CampaignCache::Parse(std::string_view text, std::string source) {
  const Field root = Field::Parse(text, std::move(source));
  // Both readers work on the same root, because "written" lies next to "code" and "result".
  return {AdsCampaignCollection::Read(root), ReadWritten(root["written"])};
}

std::string CampaignCache::ToText() const {
  Json json = campaigns.ToJson();
  json["written"] = written;
  return DumpJson(json);
}

}  // namespace dravola
