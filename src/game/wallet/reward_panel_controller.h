// The reward pop-up: it shows a reward, pays it when the player claims it, and may offer a video that doubles it.
//
//   RewardPanelController::Init({.gold = 100, .items = {{ItemType::Pudding, 2}}}, Guard([this] { Next(); }));
//
// Every reward has a pop-up of its own, so one that opens over another loses neither.
#pragma once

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

  // With an empty `adsName` there is no video.
  RewardPanelController(Reward reward, std::string adsName, Callback closeCallBack);

  void OnClickClaim();
  void OnClickWatchAds();
  void OnHide() override { OnClickClaim(); }

  // Raised once, however it comes to be paid: also when its scene ends, where the callback does not run.
  Signal<> paid;

 private:
  void Start() override;
  void OnDestroy() override;
  void Pay();

  Reward reward;
  std::string adsName;
  Callback onCloseCallback;
  bool canClaimReward = true;
};

}  // namespace dravola
