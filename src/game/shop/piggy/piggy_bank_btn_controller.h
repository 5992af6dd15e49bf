// The piggy bank's button in the menu. It keeps the cycle going, and introduces the bank to a new player.
#pragma once

#include "game/ui/progress_bar.h"
#include "game/ui/side_button.h"

namespace dravola {

class PiggyBankBtnController : public Node {
 public:
  // 1 while the orange harvest holds its rewards back for the full bank's celebration.
  static constexpr char kHarvestWaitsKey[] = "isShowFullPiggy";

  PiggyBankBtnController();

  void SetupData();
  void ShowIntroTutorialOnce();
  // Celebrates a bank that has just become full, and then opens its panel. False when there is nothing to celebrate.
  bool ShowFullPiggyPanelIfDue();
  void OnPanelClosed(bool continuesChain);

  // The panel has closed, and the harvest may show what it held back.
  Signal<> harvestCheckDue;

 private:
  void Introduce();
  void IntroduceGauge();

  SideButton& piggyBankBtn;
  ProgressBar& progressImg;
};

}  // namespace dravola
