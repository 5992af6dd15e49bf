// How often, and when last, a rewarded video was watched at each placement. Times are stamps of the local clock.
#pragma once

#include <string>
#include <vector>

#include "game/foundation/remote/player_classify_data.h"

namespace dravola {

struct AdsData {
  // A count is forgotten this long after the last watch.
  static constexpr double kResetSeconds = 18 * 3600;

  std::string adsName = "default";
  int adsCount = 0;
  double adsTimeStamp = 0;

  bool CanShowAds(const AdsSetting& limits, double now);
  void OnShowAds(double now);
  // Whole minutes, at least 1.
  int GetAdsCooldown(const AdsSetting& limits, double now) const;
};

class AdsDataCollection {
 public:
  explicit AdsDataCollection(const std::vector<AdsSetting>& settings = {});

  // Throws DataError.
  static AdsDataCollection Parse(std::string_view text, std::string source);
  std::string ToText() const;

  // Takes on a list of placements that is longer than its own, keeping the counters that it already has.
  void UpdateAdsCollection(const std::vector<AdsSetting>& settings);
  // An unknown name gets a spare counter that was never watched, and whose changes do not last.
  AdsData& GetAdsDataByName(const std::string& name);

 private:
  AdsData* Find(const std::string& name);

  std::vector<AdsData> adsCollection;
  AdsData spare;
};

}  // namespace dravola
