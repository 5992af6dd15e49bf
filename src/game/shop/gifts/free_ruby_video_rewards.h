// The menu's button that gives a few rubies for a video, and counts down to the next.
#pragma once

#include "game/ui/side_button.h"

namespace dravola {

class FreeRubyVideoRewards : public Node {
 public:
  FreeRubyVideoRewards();

  static void OnClickClaim();

 private:
  void Start() override;
  void Update() override;

  SideButton& menuVideoRewardBtn;
  bool isCoolingDown = false;
};

}  // namespace dravola
