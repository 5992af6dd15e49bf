// The campaigns in which we promote our other games, as the campaign server lists them.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace dravola {

class Field;

enum class CreativeType { Icon = 1, PortraitImage = 4, LandscapeImage = 5, PortraitVideo = 6, LandscapeVideo = 7 };

// A creative: one icon, image or video.
struct AdsElement {
  std::string type;  // a CreativeType's number
  std::string url;
  std::string name;
  // Its campaign's, filled in when it is picked.
  std::string targetUrl;
  std::string id;

  bool Is(CreativeType wanted) const { return type == std::to_string(static_cast<int>(wanted)); }
  // Where it is kept in the data folder; nothing for a name that is not a plain file name.
  std::optional<std::string> GetAdsPath() const;
  bool IsAdsAvaiable() const;
  // The file's bytes; none when it is not available.
  std::string ReadFile() const;
};

struct AdsCampaign {
  std::string id;
  std::string pknId;
  std::string targetUrl;
  std::vector<AdsElement> arrImages;
  std::int64_t time = 0;  // its version

  bool IsCampaignCached() const;
};

struct AdsCampaignCollection {
  int code = 0;
  std::vector<AdsCampaign> result;

  // Throws DataError for a text without a "result" list. A campaign or a creative with a field of the wrong kind, or
  // a creative whose name is not a plain file name, is left out and logged; so is a code of the wrong kind.
  static AdsCampaignCollection Parse(std::string_view text, std::string source);
  static AdsCampaignCollection Read(const Field& root);
  Json ToJson() const;
  std::string ToText() const;

  bool IsCampaignNew(const AdsCampaign& campaign) const;
};

// What the campaign client keeps between runs: the list as last fetched, and the creative files that it wrote itself,
// which are the only files it may remove.
struct CampaignCache {
  AdsCampaignCollection campaigns;
  std::set<std::string> written{};

  // Throws DataError as AdsCampaignCollection::Parse does. An earlier version's file, which has no "written", reads
  // as a cache that wrote nothing; an entry of it that is no creative's path is left out and logged.
  static CampaignCache Parse(std::string_view text, std::string source);
  std::string ToText() const;
};

}  // namespace dravola
