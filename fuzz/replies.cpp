// What the servers send back: the cloud store's record, the campaign server's list (also as the client keeps it) and
// the back end's answer to a gift code. The first byte picks the reader; the rest is the reply. What is read and
// written again must read the same.
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/json.h"
#include "game/foundation/catalogue/item_type.h"
#include "game/menu/extras/gift_code_respone.h"
#include "game/online/adverts/house/campaigns.h"
#include "game/online/cloud/database_client.h"
#include "support.h"

using namespace dravola;

namespace {

bool LeadsOut(std::string_view path) {
  if (path.empty() || path.starts_with('/')) return true;
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view step = path.substr(start, end - start);
    if (step.empty() || step == "." || step == "..") return true;
    start = end + 1;
  }
  return false;
}

void ReadCloudRecord(std::string_view reply) {
  const DatabaseClient cloud = DatabaseClient::Parse(reply);
  const std::string written = cloud.ToJson();
  if (DatabaseClient::Parse(written).ToJson() != written) fuzz::Fail("the cloud record changes as it is kept");
  cloud.MergeWith(cloud.GameData);
  cloud.MergeWith(GameData());
}

void ReadCampaigns(std::string_view reply) {
  const AdsCampaignCollection campaigns = AdsCampaignCollection::Parse(reply, "campaigns");
  const std::string written = campaigns.ToText();
  if (AdsCampaignCollection::Parse(written, "kept").ToText() != written) fuzz::Fail("the kept campaigns change");
  for (const AdsCampaign& campaign : campaigns.result) {
    campaigns.IsCampaignNew(campaign);
    for (const AdsElement& element : campaign.arrImages) {
      // A name from the server never leads out of the data folder.
      if (const auto path = element.GetAdsPath(); path && LeadsOut(*path)) {
        fuzz::Fail(fmt::format("the creative {:?} would be kept at {}", element.name, *path));
      }
    }
  }
}

// The same text as the client's own cache file, which also names the files that it may remove.
void ReadCampaignCache(std::string_view text) {
  const CampaignCache cache = CampaignCache::Parse(text, "cache");
  const std::string written = cache.ToText();
  if (CampaignCache::Parse(written, "kept").ToText() != written) fuzz::Fail("the campaign cache changes as it is kept");
  for (const std::string& path : cache.written) {
    if (LeadsOut(path)) fuzz::Fail(fmt::format("the cache would remove {}", path));
  }
}

void ReadGift(std::string_view reply) {
  constexpr std::array kBoosters{ItemType::Pudding, ItemType::IceCream, ItemType::Second_Chance};
  const Reward gift = GiftCodeRespone::Parse(reply, kBoosters).gift;
  for (const Items& entry : gift.Entries()) {
    if (entry.itemQuantity < 0) fuzz::Fail(fmt::format("a gift of {} of {}", entry.itemQuantity, entry.itemId));
  }
  for (const Items& entry : gift.items) {
    if (std::ranges::find(kBoosters, entry.itemId) == kBoosters.end()) {
      fuzz::Fail(fmt::format("a gift of {}, which is not a booster", entry.itemId));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Silence();
  if (size == 0) return 0;
  fuzz::MemoryFiles files;
  const std::string_view reply = fuzz::TextOf(data + 1, size - 1);
  try {
    switch (data[0] % 3) {
      case 0:
        ReadCloudRecord(reply);
        break;
      case 1:
        try {
          ReadCampaignCache(reply);
        } catch (const DataError&) {
          // As the list below turns it down.
        }
        ReadCampaigns(reply);
        break;
      default:
        ReadGift(reply);
        break;
    }
  } catch (const DataError&) {
    // Turned down, as a reply may be.
  }
  return 0;
}
