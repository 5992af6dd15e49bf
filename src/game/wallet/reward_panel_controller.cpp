#include "game/wallet/reward_panel_controller.h"

#include "game/foundation/audio_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/online/adverts/ads_controller.h"
#include "game/online/analytics/firebase_trackings.h"
#include "game/wallet/reward_flights.h"
#include "game/wallet/reward_item_controller.h"
#include "game/wallet/wallet.h"

namespace dravola {
namespace {

Vec2 BoardFor(const Reward& reward) {
  const std::size_t cards = reward.Entries().size();
  return {cards <= 3 ? 940 : 1200, cards <= 5 ? 560 : 700};
}

}  // namespace

RewardPanelController& RewardPanelController::Init(Reward reward, Callback closeCallBack) {
  return ShowPopup<RewardPanelController>(std::move(reward), "", std::move(closeCallBack));
}

RewardPanelController& RewardPanelController::InitWithDoubling(Reward reward, std::string adsName,
                                                               Callback closeCallBack) {
  if (!AdsController::Instance().IsRewardVideoAdsReady()) return Init(std::move(reward), std::move(closeCallBack));
  FirebaseTrackings::Instance().LogEventAds("ads_show", adsName);
  return ShowPopup<RewardPanelController>(std::move(reward), std::move(adsName), std::move(closeCallBack));
}

RewardPanelController::RewardPanelController(Reward given, std::string placement, Callback closeCallBack)
    : Popup("reward", UIType::RewardPanel, Tr("reward_title"), BoardFor(given)),
      reward(std::move(given)),
      adsName(std::move(placement)),
      onCloseCallback(std::move(closeCallBack)) {
  isOneOfMany = true;
  const Vec2 board = BoardFor(reward);
  // The chest on top stays clear of the balance bar.
  Body().position.y = board.y / 2 - 220;
  AddRays(Body(), {0, -40}, 1700).SetDepth(-1);
  Bob(Body().AddAt<Image>({0, -board.y / 2 - 100}, "icons/chest_open", Vec2(190)), 5);
  Body().AddAt<Image>({0, 10}, "ui/glow", Vec2(board.y - 90)).tint = theme::kGold;
  AddRewardCards(Body(), {0, 12}, reward, board - Vec2{130, 210});

  if (!adsName.empty()) {
    Throb(AddButton("double", Tr("reward_double"), theme::kVideo, [this] { OnClickWatchAds(); }).SetIcon("icons/video"),
          0.03f);
  }
  AddButton("claim", Tr("claim"), theme::kGo, [this] { OnClickClaim(); });
  // Whoever gave the reward has already struck it off, so closing the game must not lose it.
  Stage::Instance().quitting.Connect(*this, [this] { OnClickClaim(); });
}

void RewardPanelController::Start() {
  PlaySfx("reward");
  BurstConfetti(*this, {0, -160}, 50);
}

void RewardPanelController::OnDestroy() {
  if (canClaimReward) Pay();
}

void RewardPanelController::OnClickClaim() {
  if (!canClaimReward) return;
  FlyReward(Body().WorldPosition(), reward);
  Pay();
  Close();
  if (onCloseCallback) onCloseCallback();
  Wallet::Instance().rewardClaimed.Raise();
}

void RewardPanelController::OnClickWatchAds() {
  AdsController::Instance().WatchVideo(adsName, "reward_panel", Guard([this] {
                                         reward = reward.Doubled();
                                         OnClickClaim();
                                       }));
}

void RewardPanelController::Pay() {
  canClaimReward = false;
  for (const auto [id, amount] : reward.Entries()) {
    if (id == RewardId::Gold) FirebaseTrackings::Instance().LogEventEarn(amount, "gold", "reward");
    if (id == RewardId::Ruby) FirebaseTrackings::Instance().LogEventEarn(amount, "ruby", "reward");
  }
  Grant(reward);
  DataController::Instance().SaveData(true);
  paid.Raise();
}

}  // namespace dravola
