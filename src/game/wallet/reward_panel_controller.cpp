/*
 * Shows a reward that the record already owes, and pays it exactly when it is struck off there.
 * Owe records and saves it under a number, ShowOwed opens the pop-up with that number, and Pay
 * strikes the number off, grants the reward and saves. The claim button, hiding, quitting and a
 * finished video all go through OnClickClaim, while a panel destroyed unclaimed goes straight to
 * Pay. PayLeftOver settles what an earlier run still owed.
 */
#include "game/wallet/reward_panel_controller.h"

#include "engine/core/log.h"
#include "game/foundation/audio_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/online/adverts/ads_controller.h"
#include "game/online/analytics/firebase_trackings.h"
#include "game/wallet/reward_flights.h"
#include "game/wallet/reward_item_controller.h"
#include "game/wallet/wallet.h"
#include "platform/settings.h"

namespace dravola {
namespace {

Vec2 BoardFor(const Reward& reward) {
  const std::size_t cards = reward.Entries().size();
  return {cards <= 3 ? 940 : 1200, cards <= 5 ? 560 : 700};
}

// Translates to the record's own entry type; PayLeftOver translates back.
std::vector<RewardEntry> EntriesOf(const Reward& reward) {
  std::vector<RewardEntry> entries;
  for (const auto [id, amount] : reward.Entries()) entries.push_back({id, amount});
  return entries;
}

}  // namespace

int RewardPanelController::Owe(const Reward& reward, std::vector<StoredMark> marks, bool upload) {
  DataController& data = DataController::Instance();
  const int owed = data.OweReward(EntriesOf(reward), std::move(marks));
  data.SaveData(upload);
  return owed;
}

RewardPanelController& RewardPanelController::ShowOwed(int owed, Reward reward, bool canDouble, std::string adsName,
                                                       Callback closeCallBack) {
  // An empty adsName is the one sign for no doubling: the constructor then adds no video button,
  // and no offer is logged here.
  if (!canDouble || !AdsController::Instance().IsRewardVideoAdsReady()) adsName.clear();
  if (!adsName.empty()) FirebaseTrackings::Instance().LogEventAds("ads_show", adsName);
  return ShowPopup<RewardPanelController>(owed, std::move(reward), std::move(adsName), std::move(closeCallBack));
}

RewardPanelController& RewardPanelController::Init(Reward reward, Callback closeCallBack) {
  // A statement of its own, because the next one moves the reward away.
  const int owed = Owe(reward);
  return ShowOwed(owed, std::move(reward), false, "", std::move(closeCallBack));
}

RewardPanelController& RewardPanelController::InitWithDoubling(Reward reward, std::string adsName,
                                                               Callback closeCallBack) {
  const int owed = Owe(reward);
  return ShowOwed(owed, std::move(reward), true, std::move(adsName), std::move(closeCallBack));
}

void RewardPanelController::PayLeftOver() {
  DataController& data = DataController::Instance();
  // A copy, so that TakeOwedReward can strike entries off while the loops run. A reward on display
  // is owed too: were this called while its pop-up is open, it would be paid here, and Pay would
  // then only raise `paid`.
  const std::vector<UnclaimedReward> left = data.OwedRewards();
  if (left.empty()) return;
  Settings& settings = Settings::Instance();
  for (const UnclaimedReward& reward : left) {
    for (const StoredMark& mark : reward.marks) settings.SetInt(mark.key, mark.value);
  }
  // The marks are on the disk before the rewards are struck off, so that no giver gives one again.
  settings.Flush();
  for (const UnclaimedReward& reward : left) {
    Reward paid;
    for (const RewardEntry& entry : reward.entries) paid.items.push_back({entry.id, entry.amount});
    Grant(paid);
    data.TakeOwedReward(reward.number);
    log::Info("Paid a reward that was shown before the game stopped");
  }
  // One save for all of them, after the loop, holds both the grants and the strikes.
  data.SaveData(true);
}

// The base is initialised before the members, so BoardFor reads `given` before it is moved into
// `reward`.
RewardPanelController::RewardPanelController(int owedNumber, Reward given, std::string placement,
                                             Callback closeCallBack)
    : Popup("reward", UIType::RewardPanel, Tr("reward_title"), BoardFor(given)),
      owed(owedNumber),
      reward(std::move(given)),
      adsName(std::move(placement)),
      onCloseCallback(std::move(closeCallBack)) {
  isOneOfMany = true;
  // Measured from the member, as `given` is moved from by now. The position set below keeps the
  // top edge at -220 for either height: a board of 560 sits at 60, one of 700 at 130.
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
  // Paid now rather than at the next start, so that its caller still hears of it.
  Stage::Instance().quitting.Connect(*this, [this] { OnClickClaim(); });
}

void RewardPanelController::Start() {
  PlaySfx("reward");
  BurstConfetti(*this, {0, -160}, 50);
}

// Reached unclaimed when the scene goes away under the panel. The reward is paid without flights,
// callback or rewardClaimed.
void RewardPanelController::OnDestroy() {
  if (canClaimReward) Pay();
}

void RewardPanelController::OnClickClaim() {
  // Several ways lead here, and the first one wins. Pay clears the flag before Close, so a further
  // claim through OnHide does nothing.
  if (!canClaimReward) return;
  // Flies before paying, within the same frame, so that the amounts are already in inFlight when
  // the balance rises.
  FlyReward(Body().WorldPosition(), reward);
  Pay();
  Close();
  if (onCloseCallback) onCloseCallback();
  Wallet::Instance().rewardClaimed.Raise();
}

void RewardPanelController::OnClickWatchAds() {
  AdsController::Instance().WatchVideo(adsName, "reward_panel", Guard([this] {
                                         // The record still owes the single reward; only this
                                         // panel knows of the doubling, so a game that stops
                                         // before the claim pays the single amount at the next
                                         // start. The claim follows at once and grants the doubled
                                         // one under the same number.
                                         reward = reward.Doubled();
                                         OnClickClaim();
                                       }));
}

void RewardPanelController::Pay() {
  // Cleared first, so that nothing that follows can pay a second time, OnDestroy included.
  canClaimReward = false;
  DataController& data = DataController::Instance();
  // Struck off in the save that pays it.
  if (!data.TakeOwedReward(owed)) return paid.Raise();
  for (const auto [id, amount] : reward.Entries()) {
    if (id == RewardId::Gold) FirebaseTrackings::Instance().LogEventEarn(amount, "gold", "reward");
    if (id == RewardId::Ruby) FirebaseTrackings::Instance().LogEventEarn(amount, "ruby", "reward");
  }
  // Grant and the strike above are both in the record before this one save, so a stop in between
  // can neither lose the reward nor pay it twice.
  Grant(reward);
  data.SaveData(true);
  paid.Raise();
}

}  // namespace dravola
