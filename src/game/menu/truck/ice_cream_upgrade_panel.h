// Sells the truck's next level for rubies, and celebrates it. When they are short it raises Wallet::rubiesWanted.
#pragma once

#include "game/ui/popup.h"

namespace dravola {

class IceCreamUpgradePanel : public Popup {
 public:
  IceCreamUpgradePanel();

 private:
  void SetProgressMileStone();
  void AddTruck(float x, int level);
  void OnBtnUpgradeClick();
  Routine Celebrate();

  Node& levelView;
  TextButton& upgradeBtn;
};

}  // namespace dravola
