// The harvest's button in the menu. It introduces the harvest, opens its panel when a box is reached, and pays the box.
#pragma once

#include "game/ui/side_button.h"

namespace dravola {

class ProgressBar;

class OrangeHarvestEventController : public Node {
 public:
  OrangeHarvestEventController();

  // Points the player at the button, and answers whether it did.
  bool IntroduceIfDue();
  // Opens the panel when a box can be claimed, and answers whether it did.
  bool CheckClaimRewardPreCountLevel();
  void OpenPackPanel();
  void CheckDoneEvent();

  // Its panel or a box's reward is showing. The menu's chain is continued when they have gone.
  bool IsShowing() const;
  // The same, for the boxes and the grown grove alone.
  bool IsCelebrating() const { return isCelebrating; }

 private:
  void Start() override;
  void Update() override;
  void FillButtonPreLevelPlay();
  void OnPanelClosed(bool hasOpenedBox);
  void OnBoxPaid();

  SideButton& ohBtn;
  ProgressBar& prgImg;
  Image& imgBoxReward;
  Image& skeWaterBtn;
  Handle<Node> introduction;
  bool isCelebrating = false;
};

}  // namespace dravola
