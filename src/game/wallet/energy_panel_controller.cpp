/*
 * Sells energy in a pop-up, either a full bar for rubies or one point for a watched video. The
 * constructor builds the row of bolts and one or two offer cards, and Update repaints the bolts
 * from the player's record. Both purchases read the points first, change the record, save it, and
 * then meet in Complete, which animates the difference, calls back and closes. A refill that the
 * rubies cannot pay changes nothing and leaves the panel open.
 */
#include "game/wallet/energy_panel_controller.h"

#include "game/foundation/audio_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/online/adverts/ads_controller.h"
#include "game/online/analytics/firebase_trackings.h"
#include "game/ui/prize_card.h"
#include "game/wallet/balance_bar.h"
#include "game/wallet/energy_clock.h"
#include "game/wallet/reward_flights.h"
#include "game/wallet/wallet.h"

namespace dravola {
namespace {

constexpr char kAdsName[] = "default";
constexpr Vec2 kBoard{1000, 760};
// Bounds the row to the board: ten bolts make an inset of 10 * 80 + 60 = 860 on a board 1000 wide.
constexpr std::size_t kMostBolts = 10;

}  // namespace

EnergyPanelController& EnergyPanelController::Spawn(std::function<void()> onBuyCallback) {
  // A panel that is already open is handed back as it is: the new callback is not taken over and
  // no click is logged.
  if (auto* open = FindOpenPopup<EnergyPanelController>()) return *open;
  FirebaseTrackings::Instance().LogEventAction("energy", "click", 1);
  return ShowPopup<EnergyPanelController>(std::move(onBuyCallback));
}

EnergyPanelController::EnergyPanelController(std::function<void()> onBuyCallback)
    : Popup("energy", UIType::EnergyPanel, Tr("energy_title"), kBoard), onBuyCompleted(std::move(onBuyCallback)) {
  Body().position.y = 50;
  AddCloseButton();

  const auto cap = std::min(static_cast<std::size_t>(DataController::MaxEnergy()), kMostBolts);
  Body().AddAt<Image>({0, -222}, "ui/inset", Vec2{static_cast<float>(cap) * 80 + 60, 100});
  for (std::size_t i = 0; i < cap; ++i) {
    bolts.push_back(&Body().AddAt<Image>({RowPlace(i, cap, 80), -222}, "icons/energy", Vec2(80)));
  }
  Body().AddAt<Label>({0, -138}, Tr("energy_message", ENERGY_REPLENISH_TIME / 60), theme::kNote, Vec2{860, 56});

  // Asked once, so that the layout and the second card agree. With a video the cards stand at 215
  // and -215, which leaves 40 between two cards 390 wide; without one the refill stands in the
  // middle and videoRewardBtn stays null.
  const bool offersVideo = AdsController::Instance().CanOfferVideo(kAdsName);
  refillBtn = &AddOffer(offersVideo ? 215 : 0, "wallet/energy_refill", Tr("energy_refill"), "refill", kRefillCost,
                        theme::kGo, [this] { OnClickBuyEnergy(); });
  refillBtn->SetIcon("icons/ruby");
  if (offersVideo) {
    videoRewardBtn = &AddOffer(-215, "wallet/energy_sip", Tr("energy_one_point"), "video", Tr("free"), theme::kVideo,
                               [this] { OnClickShowVideo(); });
    videoRewardBtn->SetIcon("icons/video");
    FirebaseTrackings::Instance().LogEventAds("ads_show", kAdsName);
  }

  // A level has no balance bar, and the player should see what there is to pay with.
  if (FindOnStage<BalanceBar>() == nullptr) Body().AddAt<BalanceCounter>({480, -530}, BalanceCounter::kRubies);
}

// Answers the button and not the card, because the constructor gives it an icon and the click
// handlers wobble or disable it later.
TextButton& EnergyPanelController::AddOffer(float x, std::string_view picture, Text gain, std::string buttonName,
                                            Text price, theme::ButtonLook look, std::function<void()> action) {
  auto& card = Body().AddAt<Image>({x, 85}, "ui/card_gold", Vec2{390, 370});
  AddRays(card, {0, -55}, 270);
  Bob(card.AddAt<Image>({0, -58}, picture, Vec2{300, 215}), 5);
  card.AddAt<Label>({0, 88}, std::move(gain), theme::kBody, Vec2{340, 56});
  return card.AddAt<TextButton>({0, 180}, std::move(buttonName), std::move(price), look, std::move(action),
                                Vec2{310, 110});
}

void EnergyPanelController::Update() {
  int pointsLeft = DataController::Instance().Energy();
  for (Node* bolt : bolts) {
    // Counts down along the row: with 3 points and 5 bolts the values tested are 3, 2, 1, 0, -1,
    // so the last two turn grey.
    bolt->grey = pointsLeft-- <= 0;
    bolt->alpha = bolt->grey ? 0.45f : 1;
  }
}

void EnergyPanelController::OnClickBuyEnergy() {
  DataController& data = DataController::Instance();
  // Exactly kRefillCost rubies are enough. This return comes before any change to the record.
  if (data.Ruby() < kRefillCost) {
    Wobble(*refillBtn);
    Wallet::Instance().rubiesWanted.Raise();
    return;
  }
  const int pointsBefore = data.Energy();
  FirebaseTrackings::Instance().LogEventAction("energy", "fill", DataController::MaxEnergy());
  data.AddRuby(-kRefillCost);
  FirebaseTrackings::Instance().LogEventSpend(kRefillCost, "ruby", "buy_item");
  data.SetEnergy(DataController::MaxEnergy());
  // Saved once, after both changes, so that the price and the points go into the same save.
  data.SaveData(true);
  Complete(pointsBefore);
}

void EnergyPanelController::OnClickShowVideo() {
  // Neither offer can be taken while the video is on.
  refillBtn->SetInteractable(false);
  videoRewardBtn->SetInteractable(false);
  AdsController::Instance().WatchVideo(kAdsName, "energy_panel", Guard([this] { OnVideoWatched(); }));
}

void EnergyPanelController::OnVideoWatched() {
  DataController& data = DataController::Instance();
  const int pointsBefore = data.Energy();
  data.IncreaseOneEnergy();
  data.SaveData(false);
  FirebaseTrackings::Instance().LogEventAds("ads_viewed", kAdsName);
  Complete(pointsBefore);
}

void EnergyPanelController::Complete(int pointsBefore) {
  PlaySfx("purchase");
  // Needs the record already changed: from 2 points to 5, three bolts fly. If the points have not
  // risen, none do.
  PlayIncreaseEnergyEffect(DataController::Instance().Energy() - pointsBefore);
  if (onBuyCompleted) onBuyCompleted();
  Close();
}

}  // namespace dravola
