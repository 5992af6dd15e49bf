/*
 * Offers a gift for a video and pays it out after the video. Spawn opens the pop-up only if a
 * video can be had, OnOpen reports the showing, and a tap on the button leads through OnClickClaim
 * to an advert whose callback ends in GiveReward. The gift decides the placement, the pictures and
 * the route through the adverts controller.
 */
#include "game/shop/gifts/free_coin_panel_controller.h"

#include "game/online/adverts/ads_controller.h"
#include "game/online/analytics/firebase_trackings.h"
#include "game/shop/contents_view.h"
#include "game/wallet/reward_panel_controller.h"

namespace dravola {
namespace {

constexpr char kNamePlace[] = "free_coin_panel";

// The one source of the placement's name, so that the offer, the tracking and the doubling check
// all speak of the same placement.
std::string PlacementOf(Gift gift) { return gift == Gift::Gold ? "menuRewardCoin" : "freeRewardRuby"; }

}  // namespace

void FreeCoinPanelController::Spawn(Gift gift, int rewardAmount) {
  if (AdsController::Instance().CanOfferVideo(PlacementOf(gift)))
    ShowPopup<FreeCoinPanelController>(gift, rewardAmount);
}

FreeCoinPanelController::FreeCoinPanelController(Gift gift, int rewardAmount)
    : Popup("gift", UIType::FreeCoinPanel, Tr("gift_title"), {1060, 660}),
      gift(gift),
      rewardAmount(rewardAmount),
      videoRewardBtn(AddButton("watch", TrOr("shop_watch_video", "Watch"), theme::kVideo, [this] { OnClickClaim(); })) {
  const bool isGold = gift == Gift::Gold;
  Body().position.y = 30;
  Body().AddAt<Image>({-300, 30}, "chef/standing", Vec2{360, 490});
  AddRays(Body(), {160, -70}, 480);
  Bob(Body().AddAt<Image>({160, -90}, isGold ? "heaps/coins_3" : "heaps/rubies_2", Vec2{300, 250}), 6);
  AddAmount(Body(), {160, 84}, isGold ? "icons/coin" : "icons/ruby", rewardAmount, 76);
  Body().AddAt<Label>({160, 180}, isGold ? Tr("gift_gold") : Tr("gift_rubies"), theme::kBody.Sized(34), Vec2{580, 96});
  Throb(videoRewardBtn.SetIcon("icons/video"), 0.03f);
  AddCloseButton();
}

void FreeCoinPanelController::OnOpen() { FirebaseTrackings::Instance().LogEventAds("ads_show", PlacementOf(gift)); }

void FreeCoinPanelController::OnClickClaim() {
  // Keeps a second tap from starting another video while the first is being asked for.
  videoRewardBtn.SetInteractable(false);
  AdsController& adverts = AdsController::Instance();
  if (gift == Gift::Gold) return adverts.WatchVideo(PlacementOf(gift), kNamePlace, Guard([this] { GiveReward(); }));
  // ShowVideoReward is not given the placement, so the callback itself reports the completed view
  // for it before paying.
  const auto countAndReward = [this] {
    AdsController::Instance().OnWatchAdsCompleted(PlacementOf(gift));
    GiveReward();
  };
  adverts.ShowVideoReward(Guard(countAndReward), {}, kNamePlace);
}

// Reads `gift` and `rewardAmount` after Close(), so this object must outlive that call until the
// method returns.
void FreeCoinPanelController::GiveReward() {
  const std::string adsName = PlacementOf(gift);
  FirebaseTrackings::Instance().LogEventAds("ads_viewed", adsName);
  Close();
  if (gift == Gift::Rubies) {
    RewardPanelController::Init({.rubies = rewardAmount});
  } else if (AdsController::Instance().CanShowAds(adsName)) {
    RewardPanelController::InitWithDoubling({.gold = rewardAmount}, adsName);
  } else {
    RewardPanelController::Init({.gold = rewardAmount});
  }
}

}  // namespace dravola
