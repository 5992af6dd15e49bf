/*
 * Keeps a watch count and a last-watch stamp for each placement, and turns the set into JSON and
 * back. Limits are not stored here: the caller passes them with the current stamp, in seconds, at
 * each question.
 */
#include "game/online/adverts/ads_data.h"

#include <nlohmann/json.hpp>

#include "engine/core/field.h"
#include "game/foundation/numbers.h"

namespace dravola {

bool AdsData::CanShowAds(const AdsSetting& limits, double now) {
  const double elapsed = now - adsTimeStamp;
  // Asking can change the counter, as an old count is dropped here and not by a timer. With quota
  // left, a cooldown of 300 and a watch at 1000, stamp 1300 is refused and 1301 allowed.
  if (elapsed > kResetSeconds) adsCount = 0;
  return adsCount < limits.adsQuota && elapsed > limits.adsCooldown;
}

void AdsData::OnShowAds(double now) {
  adsCount = SaturatingAdd(adsCount, 1);
  adsTimeStamp = now;
}

int AdsData::GetAdsCooldown(const AdsSetting& limits, double now) const {
  // A watch at 1000 with a cooldown of 300 gives 2 at stamp 1180, from 120 / 60. After the
  // cooldown the difference is negative and the result stays 1.
  return std::max(1, Saturate((adsTimeStamp + limits.adsCooldown - now) / 60));
}

AdsDataCollection::AdsDataCollection(const std::vector<AdsSetting>& settings) {
  for (const AdsSetting& setting : settings) adsCollection.push_back({setting.adsName});
}

AdsDataCollection AdsDataCollection::Parse(std::string_view text, std::string source) {
  AdsDataCollection parsed;
  for (const Field& counter : Field::Parse(text, std::move(source))["adsCollection"].Items()) {
    parsed.adsCollection.push_back(
        {counter["adsName"].Or(""), counter["adsCount"].Or(0), counter["adsTimeStamp"].Or(0.0)});
  }
  return parsed;
}

std::string AdsDataCollection::ToText() const {
  Json counters = Json::array();
  for (const AdsData& counter : adsCollection) {
    counters.push_back(
        {{"adsName", counter.adsName}, {"adsCount", counter.adsCount}, {"adsTimeStamp", counter.adsTimeStamp}});
  }
  return DumpJson({{"adsCollection", counters}});
}

void AdsDataCollection::UpdateAdsCollection(const std::vector<AdsSetting>& settings) {
  if (adsCollection.size() >= settings.size()) return;
  AdsDataCollection fresh(settings);
  for (AdsData& counter : fresh.adsCollection) {
    // With counters a and b and a list of b, c and d, b keeps its count, c and d start at zero and
    // a is dropped.
    if (const AdsData* known = Find(counter.adsName)) counter = *known;
  }
  *this = std::move(fresh);
}

AdsData& AdsDataCollection::GetAdsDataByName(const std::string& name) {
  AdsData* counter = Find(name);
  return counter != nullptr ? *counter : spare = {};
}

AdsData* AdsDataCollection::Find(const std::string& name) {
  const auto last = std::ranges::find(adsCollection.rbegin(), adsCollection.rend(), name, &AdsData::adsName);
  return last == adsCollection.rend() ? nullptr : &*last;
}

}  // namespace dravola
