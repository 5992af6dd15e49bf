/*
 * Offers a video or a purchase against interstitial adverts, and decides when the menu shows its
 * button. The constructor lays out both cards and asks once whether a video can be shown; opening
 * the panel then stores the time. Either way of taking the offer ends in `taken`, but only the
 * video closes the panel.
 */
#include "game/menu/extras/no_ads_panel_controller.h"

#include "game/foundation/player/data_controller.h"
#include "game/online/adverts/ads_controller.h"
#include "game/online/analytics/firebase_trackings.h"
#include "game/shop/store/price_button.h"
#include "game/ui/menu_host.h"
#include "platform/settings.h"

namespace dravola {
namespace {

constexpr char kLastVideoKey[] = "noads_video";
constexpr char kLastOpenedKey[] = "noads_panel_timestamp";
constexpr Vec2 kButtonPlace{0, 235};

void StoreNow(const char* key) { Settings::Instance().SetFloat(key, static_cast<float>(UtcStamp())); }

}  // namespace

// Removed adverts rule the offer out first, and then canShowRemoveAds == 1 grants it whatever the
// time of the last video. Otherwise a full day must have passed since that video. With no video
// stored, the default is the present time, so the difference is about zero and the answer is
// false.
bool NoAdsPanelController::IsOnOffer() {
  const GameData& record = DataController::Instance().GetGameData();
  if (record.RemoveAds != 0) return false;
  if (record.canShowRemoveAds == 1) return true;
  const double now = UtcStamp();
  return now - Settings::Instance().GetFloat(kLastVideoKey, static_cast<float>(now)) >= DateTime::kSecondsPerDay;
}

// AddOffer already runs in the initialiser list, because buyBtn is a reference. At that point only
// the Popup base is ready, so AddOffer must not read `offersVideo` or `taken`.
NoAdsPanelController::NoAdsPanelController()
    : Popup("no_ads", UIType::NoAds, Tr("no_ads_title"), {1120, 760}),
      buyBtn(AddOffer(245, "notices/television_off", Tr("no_ads_for_good"))
                 .AddAt<PriceButton>(kButtonPlace, "buy", ProductId(product::kRemoveAds),
                                     [this] { OnClickBuyNoInterstitialAds(); })) {
  Body().position.y = 40;
  AddCloseButton();
  closed.Connect(*this, [] {
    if (MenuHost::Exists()) MenuHost::Instance().ContinuePopupChain();
  });

  AdsController& ads = AdsController::Instance();
  // The cooldown is turned into minutes for the caption: 1800 is shown as 30.
  const int minutes = Saturate(ads.GetAdsSettingByName(kNoInterstitialPlacement).adsCooldown / 60);
  auto& videoAdsBtn =
      AddOffer(-245, "notices/television_asleep", Tr("no_ads_for_a_while", minutes))
          .AddAt<TextButton>(kButtonPlace, "video", Tr("free"), theme::kVideo, [this] { OnClickVideoAds(); });
  videoAdsBtn.SetIcon("icons/video");
  // The button's state and the "ads_show" event in OnOpen both rest on this one answer, so a video
  // that cannot be watched is not logged as shown.
  offersVideo = ads.CanShowAds(kNoInterstitialPlacement);
  videoAdsBtn.SetInteractable(offersVideo);
}

void NoAdsPanelController::OnOpen() {
  StoreNow(kLastOpenedKey);
  if (offersVideo) FirebaseTrackings::Instance().LogEventAds("ads_show", kNoInterstitialPlacement);
}

Node& NoAdsPanelController::AddOffer(float x, std::string_view picture, Text caption) {
  auto& card = Body().AddAt<Image>({x, -10}, "ui/card_gold", Vec2{450, 490});
  Bob(card.AddAt<Image>({0, -90}, picture), 5);
  card.AddAt<Label>({0, 110}, std::move(caption), theme::kBody.Sized(34), Vec2{390, 120});
  return card;
}

void NoAdsPanelController::OnClickVideoAds() {
  AdsController::Instance().WatchVideo(kNoInterstitialPlacement, "no_ads_panel", Guard([this] { OnEarnReward(); }));
}

// The time is stored before `taken` is raised, so a listener that asks IsOnOffer finds the new
// video. `taken` is a member, so the panel has to outlive the call to Close.
void NoAdsPanelController::OnEarnReward() {
  FirebaseTrackings::Instance().LogEventAds("ads_viewed", kNoInterstitialPlacement);
  StoreNow(kLastVideoKey);
  Close();
  taken.Raise();
}

void NoAdsPanelController::OnClickBuyNoInterstitialAds() {
  buyBtn.SetActive(false);
  // The button is hidden, not destroyed, so its parent card can still be reached and the tick
  // takes the button's place.
  PopIn(buyBtn.Parent()->AddAt<Image>(kButtonPlace, "icons/tick", Vec2(130)));
  taken.Raise();
}

}  // namespace dravola
