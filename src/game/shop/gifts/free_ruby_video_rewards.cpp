/*
 * Runs the menu's ruby button. Start decides once whether the button is shown at all, and Update
 * then follows the shared cooldown and switches the button between its alert and its countdown. A
 * tap goes to WatchRubyVideo, whose callback opens the reward panel, with an offer to double if an
 * advert for that is available.
 */
#include "game/shop/gifts/free_ruby_video_rewards.h"

#include "game/foundation/player/data_controller.h"
#include "game/online/adverts/ads_controller.h"
#include "game/online/analytics/firebase_trackings.h"
#include "game/shop/gifts/ruby_videos.h"
#include "game/wallet/reward_panel_controller.h"

namespace dravola {
namespace {

constexpr LevelId kOpeningLevel{1, 2};

}  // namespace

FreeRubyVideoRewards::FreeRubyVideoRewards()
    : menuVideoRewardBtn(Add<SideButton>("free_rubies", "shop/ruby_video", Tr("shop_free"), OnClickClaim)) {
  Sway(menuVideoRewardBtn.icon, 5, 1.6f);
}

void FreeRubyVideoRewards::Start() {
  const bool isOffered = AdsController::Instance().IsRewardVideoAdsReady() &&
                         DataController::Instance().GetLevelState(kOpeningLevel.chapter, kOpeningLevel.level) > 0;
  // Leaves before the showing is reported, so the event counts only buttons that are really
  // offered.
  if (!isOffered) return SetActive(false);
  FirebaseTrackings::Instance().LogEventAds("ads_show", kRubyVideoPlacement);
  Update();
}

void FreeRubyVideoRewards::Update() {
  // Keeps the previous state, so that the countdown and the caption are set only when the cooldown
  // begins or ends, not on every update. The alert is set each time.
  const bool wasCoolingDown = std::exchange(isCoolingDown, RubyVideoCooldown() > 0);
  menuVideoRewardBtn.SetAlert(!isCoolingDown);
  if (isCoolingDown && !wasCoolingDown) menuVideoRewardBtn.ShowCountdown(RubyVideoCooldown, countdown::Clock);
  if (!isCoolingDown && wasCoolingDown) menuVideoRewardBtn.SetCaption(Tr("shop_free"));
}

void FreeRubyVideoRewards::OnClickClaim() {
  // The callback captures nothing, so the reward does not depend on this button still being there
  // when the video ends.
  WatchRubyVideo("free_ruby_panels", [](int rubies) {
    FirebaseTrackings::Instance().LogEventAction("free_ruby", "received", 1);
    if (AdsController::Instance().CanShowAds(kDoubleRubiesPlacement)) {
      RewardPanelController::InitWithDoubling({.rubies = rubies}, kDoubleRubiesPlacement);
    } else {
      RewardPanelController::Init({.rubies = rubies});
    }
  });
}

}  // namespace dravola
