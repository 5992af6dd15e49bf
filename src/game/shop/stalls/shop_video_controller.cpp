/*
 * Shows a card whose button is a countdown while the ruby video cools down and a way to watch it
 * afterwards. Update reads the cooldown and the advert's availability anew, so the card keeps no
 * state of its own. A finished video leads to the reward panel and closes the shop.
 */
#include "game/shop/stalls/shop_video_controller.h"

#include "game/online/adverts/ads_controller.h"
#include "game/online/analytics/firebase_trackings.h"
#include "game/shop/contents_view.h"
#include "game/shop/gifts/ruby_videos.h"
#include "game/shop/stalls/shop_controller.h"
#include "game/ui/countdown.h"
#include "game/wallet/reward_panel_controller.h"

namespace dravola {

ShopVideoController::ShopVideoController()
    : ShopCard("video", Tr("shop_free"), Color::Rgb(0xff9a32)),
      watchBtn(AddAt<TextButton>(
          kButtonPlace, "watch", Text(), theme::kVideo, [this] { OnClickClaim(); }, kButtonSize)) {
  Bob(AddAt<Image>(kPicturePlace, "shop/ruby_video", Vec2{280, 240}), 4, 2.6f);
  AddAmount(*this, {0, 106}, "icons/ruby", Tr("shop_video_amount", kFewestVideoRubies, kMostVideoRubies), 60);
}

void ShopVideoController::Start() {
  // Logged from Start and not from Update, which would repeat the event. The condition is the one
  // that enables the button.
  if (RubyVideoCooldown() == 0 && AdsController::Instance().CanOfferVideo(kRubyVideoPlacement)) {
    FirebaseTrackings::Instance().LogEventAds("ads_show", kRubyVideoPlacement);
  }
  Update();
}

void ShopVideoController::Update() {
  const int duration = RubyVideoCooldown();
  watchBtn.SetInteractable(duration == 0 && AdsController::Instance().CanOfferVideo(kRubyVideoPlacement));
  watchBtn.SetText(duration > 0 ? countdown::Clock(duration) : TrOr("shop_watch_video", "Watch"));
  watchBtn.SetIcon(duration > 0 ? "" : "icons/video");
}

void ShopVideoController::OnClickClaim() {
  WatchRubyVideo("shop", [](int rubies) {
    RewardPanelController::InitWithDoubling({.rubies = rubies}, kDoubleRubiesPlacement);
    // The callback captures nothing and looks the shop up when the reward comes, so it does not
    // rely on this card or its shop still being there.
    if (auto* shop = FindOpenPopup<ShopController>()) shop->OnHide();
  });
}

}  // namespace dravola
