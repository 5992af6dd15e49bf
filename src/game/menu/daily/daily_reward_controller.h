// The daily reward pop-up: this week's seven days. A claim hands the day's reward to the reward pop-up.
#pragma once

#include "game/foundation/catalogue/item_type.h"
#include "game/ui/popup.h"

namespace dravola {

class DailyRewardController : public Popup {
 public:
  static bool IsUnlocked();
  static bool CanClaimReward();
  // Opens it when there is a reward to claim, and answers whether it did.
  static bool OpenIfDue();

  DailyRewardController();

 private:
  void AddWeekMarks();
  void Claim(Items entry);
};

}  // namespace dravola
