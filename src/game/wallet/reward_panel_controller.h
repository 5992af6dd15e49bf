// The reward pop-up: it shows a reward, pays it when the player claims it, and may offer a video that doubles it.
//
//   RewardPanelController::Init({.gold = 100, .items = {{ItemType::Pudding, 2}}}, Guard([this] { Next(); }));
//
// Every reward has a pop-up of its own, so one that opens over another loses neither. A reward is owed in the record
// from the moment it shows, and struck off in the save that pays it: a game that stops before the claim pays it at
// the next start.
#pragma once

#include "game/foundation/record/game_data.h"
#include "game/ui/popup.h"
#include "game/wallet/reward.h"

namespace dravola {

class RewardPanelController : public Popup {
 public:
  using Callback = std::function<void()>;

  // `closeCallBack` runs once, when the reward is paid and saved.
  static RewardPanelController& Init(Reward reward, Callback closeCallBack = {});
  // Offers to double it, when a video is ready. The watch counts against the placement `adsName`.
  static RewardPanelController& InitWithDoubling(Reward reward, std::string adsName, Callback closeCallBack = {});
  // Owes it in the record and saves, together with whatever the giver has changed in the record. `marks` are the
  // settings that the giver has changed to strike it off: they are written again at the next start if the game
  // stops before they reach the disk. Answers the number to show it by.
  static int Owe(const Reward& reward, std::vector<StoredMark> marks = {}, bool upload = false);
  // Shows a reward that Owe has recorded; with `canDouble`, a video may double it.
  static RewardPanelController& ShowOwed(int owed, Reward reward, bool canDouble, std::string adsName,
                                         Callback closeCallBack = {});
  // At Play: pays what a game that stopped had shown and not paid.
  static void PayLeftOver();

  // With an empty `adsName` there is no video.
  RewardPanelController(int owed, Reward reward, std::string adsName, Callback closeCallBack);

  void OnClickClaim();
  void OnClickWatchAds();
  void OnHide() override { OnClickClaim(); }

  // Raised once, however it comes to be paid: also when its scene ends, where the callback does not run.
  Signal<> paid;

 private:
  void Start() override;
  void OnDestroy() override;
  void Pay();

  int owed;
  Reward reward;
  std::string adsName;
  Callback onCloseCallback;
  bool canClaimReward = true;
};

}  // namespace dravola
