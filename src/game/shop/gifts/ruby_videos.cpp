/*
 * Keeps the ruby videos' cooldown as a remaining duration plus the stamp at which it was last
 * brought up to date. RubyVideoCooldown moves both forward whenever it is asked, and
 * WatchRubyVideo checks it before a video and restarts it after one.
 */
#include "game/shop/gifts/ruby_videos.h"

#include "engine/scene/stage.h"
#include "game/foundation/player/data_controller.h"
#include "game/online/adverts/ads_controller.h"
#include "game/online/analytics/firebase_trackings.h"

namespace dravola {
namespace {

void ResetTime() {
  DataController& data = DataController::Instance();
  data.SetVideoRewardTimeStamp(UtcStamp());
  data.SetVideoRewardDuration(Saturate(AdsController::Instance().GetAdsSettingByName(kRubyVideoPlacement).adsCooldown));
  data.SaveData(true);
}

}  // namespace

// The upper end is raised by one so that the largest amount can be drawn too.
int DrawVideoRubies() { return Chance().Range(kFewestVideoRubies, kMostVideoRubies + 1); }

int RubyVideoCooldown() {
  DataController& data = DataController::Instance();
  if (data.VideoRewardDuration() <= 0) return 0;
  // With 100 seconds left and 10.6 passed, 90 remain and the stamp moves on by 10. If the clock
  // was set back, nothing is taken off, and the stamp is pulled back to now so that counting goes
  // on from there.
  const int passed = std::max(WholeSecondsBetween(data.VideoRewardTimeStamp(), UtcStamp()), 0);
  data.SetVideoRewardDuration(data.VideoRewardDuration() - passed);
  // The part of a second that is left over counts next time.
  data.SetVideoRewardTimeStamp(std::min(data.VideoRewardTimeStamp() + passed, UtcStamp()));
  return data.VideoRewardDuration();
}

void WatchRubyVideo(const std::string& namePlace, std::function<void(int)> onEarned) {
  if (RubyVideoCooldown() > 0) return;
  AdsController::Instance().WatchVideo(kRubyVideoPlacement, namePlace, [onEarned = std::move(onEarned)] {
    // The cooldown is restarted and saved before the rubies are handed over.
    ResetTime();
    FirebaseTrackings::Instance().LogEventAds("ads_viewed", kRubyVideoPlacement);
    onEarned(DrawVideoRubies());
  });
}

}  // namespace dravola
