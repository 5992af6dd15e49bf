/*
 * Shows the offers that EndGameItemPanel chooses and turns taps into an answer. A gift goes into
 * the stock and leads back to Init; the other panels end in `declined` or in the chooser's Accept.
 * Close comes before either, and the handlers that answer return early when IsClosing holds, so a
 * second tap changes nothing. Panels keep a copy of the offer but only a reference to the chooser,
 * which must outlive them.
 */
#include "game/level/rescue/rescue_panels.h"

#include "game/foundation/audio_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/level/boosters/booster_stock.h"
#include "game/level/boosters/game_play_buy_ruby.h"
#include "game/level/panels/chef_scenes.h"
#include "game/online/adverts/ads_controller.h"
#include "game/online/analytics/firebase_trackings.h"

namespace dravola {
namespace {

constexpr int kGiftUnits = 3;
constexpr const char* kAdsName = EndGameItemPanel::kAdsName;

constexpr Vec2 kOneCardBoard{860, 640};
constexpr Vec2 kTwoCardBoard{1000, 640};
constexpr Vec2 kMiddle{0, 10};
constexpr Vec2 kCardCorner{146, -146};
// Each of two cards stands over its button.
constexpr float kColumn = 225;

void AddStock(Node& card, int itemId) {
  card.AddAt<StockBadge>(kCardCorner, itemId, StockBadge::WhenEmpty::Zero).SetScale(1.4f);
}

}  // namespace

FreeItemPanel::FreeItemPanel(EndGameItemPanel& chooser, const RescueOffer& offer)
    : Popup("rescue_gift", UIType::FreeItemPanel, offer.reason, kOneCardBoard), chooser(chooser), offer(offer) {
  AddRays(Body(), {}, 1500).SetDepth(-1);
  Node& card = AddRescueCard(Body(), {170, kMiddle.y}, offer, RescueStrength::Item);
  card.AddAt<Image>(kCardCorner, "ui/badge", Vec2(96))
      .Add<Label>("×" + std::to_string(kGiftUnits), theme::kCaption.Sized(42), Vec2{80, 56});
  Sway(Body().AddAt<Image>({-190, -50}, "levelmap/mystery_box_open", Vec2(250)), 4);
  Body().AddAt<Label>({-190, 120}, Tr("rescue_gift_title"), theme::kBody, Vec2{320, 110});
  AddButton("claim", Tr("claim"), theme::kGo, [this] { OnClickClaimFreeItem(); });
  AddChefBeside(Body(), "wave");
}

void FreeItemPanel::OnClickClaimFreeItem() {
  if (IsClosing()) return;
  DataController& data = DataController::Instance();
  data.AddItem(offer.itemId, kGiftUnits);
  // Marked before the save, so that one save holds both the three items and the claim.
  data.ClaimFree(offer.itemId);
  data.SaveData(true);
  PlaySfx("reward");
  Close();
  // Timed by the chooser, since this panel is closing, and with a copy of the offer, since the
  // member goes with the panel. The wait must run in real time: the chooser set the time scale to
  // 0 when it opened the panel.
  chooser.After(closeSeconds, [&chooser = chooser, offer = offer] { chooser.Init(offer); }).Real();
}

RescuePanel::RescuePanel(std::string name, UIType type, Vec2 size, EndGameItemPanel& chooser, const RescueOffer& offer)
    : Popup(std::move(name), type, offer.reason, size), chooser(chooser), offer(offer) {
  AddCloseButton();
  AddChefBeside(Body(), "talk");
}

void RescuePanel::OnClickClose() {
  if (IsClosing()) return;
  Close();
  chooser.declined.Raise();
}

void RescuePanel::Accept(RescueStrength strength) {
  if (IsClosing()) return;
  Close();
  chooser.Accept(offer, strength);
}

UseItemPanel::UseItemPanel(EndGameItemPanel& chooser, const RescueOffer& offer)
    : RescuePanel("rescue", UIType::UseItemPanel, kOneCardBoard, chooser, offer) {
  AddStock(AddRescueCard(Body(), kMiddle, offer, RescueStrength::Item), offer.itemId);
  AddButton("use", Tr("rescue_use"), theme::kGo, [this] { OnClickUseItem(); });
}

BuyOrWatchAdsItemPanel::BuyOrWatchAdsItemPanel(EndGameItemPanel& chooser, const RescueOffer& offer)
    : RescuePanel("rescue", UIType::WatchOrBuyItemPanel, kTwoCardBoard, chooser, offer),
      useItemBtn(AddButton("use", Tr("rescue_use"), theme::kGo, [this] { UseItem(); })),
      buyItemBtn(AddButton("buy", BoosterUnitPrice(offer.itemId), theme::kGo, [this] { OnClickBuyAndUseItem(); })) {
  auto& videoRewardBtn = AddButton("watch", Tr("rescue_watch"), theme::kVideo, [this] { OnClickWatchAds(); });
  videoRewardBtn.SetIcon("icons/video").position.x = -kColumn;
  // Use and buy share one place, as Update shows only one of them at a time.
  buyItemBtn.SetIcon("icons/ruby").position.x = useItemBtn.position.x = kColumn;
  Node& videoCard = AddRescueCard(Body(), {-kColumn, kMiddle.y}, offer, RescueStrength::Video);
  AddStock(AddRescueCard(Body(), {kColumn, kMiddle.y}, offer, RescueStrength::Item), offer.itemId);
  Body().AddAt<Label>(kMiddle, Tr("rescue_or"), theme::kNote.Sized(36), Vec2{100, 60});
  AddRubyBalance(*this);

  // Needs both a video to offer and a chooser whose video is unused; otherwise the card turns grey
  // and the button cannot be pressed. Unlike the stock, this is settled here and not looked at
  // again by Update.
  const bool offersVideo = AdsController::Instance().CanOfferVideo(kAdsName) && !chooser.hasWatchAds;
  videoRewardBtn.SetInteractable(offersVideo);
  videoCard.grey = !offersVideo;
  if (offersVideo) FirebaseTrackings::Instance().LogEventAds("ads_show", kAdsName);
  // Called at once so that only the right one of the two buttons is active from the start.
  BuyOrWatchAdsItemPanel::Update();
}

// The shop may open over this panel, and fill the stock.
void BuyOrWatchAdsItemPanel::Update() {
  if (IsClosing()) return;
  // A stock of 0 shows buy; once it rises to 1, the next update puts use in its place.
  const bool isOwned = BoosterStock(offer.itemId) > 0;
  useItemBtn.SetActive(isOwned);
  buyItemBtn.SetActive(!isOwned);
}

void BuyOrWatchAdsItemPanel::OnClickBuyAndUseItem() {
  if (IsClosing()) return;
  // A failed purchase leaves this offer open, so the player can come back to it with more rubies.
  if (!BuyBooster(offer.itemId, 1, BoosterUnitPrice(offer.itemId))) return GamePlayBuyRuby::Open();
  // The bought unit goes the same way as an owned one: the stock rises from 0 to 1, and Accept
  // takes it back to 0.
  UseItem();
}

void BuyOrWatchAdsItemPanel::UseItem() {
  // Tested here as well as in Accept, or a tap on a closing panel would still use up the video.
  if (IsClosing()) return;
  chooser.hasWatchAds = true;
  AdsController::Instance().OnWatchAdsCompleted(kAdsName);
  Accept(RescueStrength::Item);
}

void BuyOrWatchAdsItemPanel::OnClickWatchAds() {
  AdsController::Instance().WatchVideo(kAdsName, "item_panel", Guard([this] { OnVideoWatched(); }));
}

void BuyOrWatchAdsItemPanel::OnVideoWatched() {
  FirebaseTrackings::Instance().LogEventAds("ads_viewed", kAdsName);
  FirebaseTrackings::Instance().LogEventAction("free_boost", "received", 1);
  // Set before Accept, since that raises the signal and a listener may make the next offer at
  // once.
  chooser.hasWatchAds = true;
  Accept(RescueStrength::Video);
}

}  // namespace dravola
