// The gift pop-up: gold or rubies for watching one video.
#pragma once

#include "game/ui/popup.h"

namespace dravola {

enum class Gift { Gold, Rubies };

class FreeCoinPanelController : public Popup {
 public:
  // Nothing opens while the gift's placement has no video to offer.
  static void Spawn(Gift gift, int rewardAmount);

  FreeCoinPanelController(Gift gift, int rewardAmount);

  void OnClickClaim();

 private:
  void OnOpen() override;
  void GiveReward();

  Gift gift;
  int rewardAmount;
  TextButton& videoRewardBtn;
};

}  // namespace dravola
