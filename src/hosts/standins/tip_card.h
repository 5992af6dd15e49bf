// What the advert stand-in shows in an advert's place: Dravola with a cooking tip.
#pragma once

#include "hosts/standins/stand_in_sheet.h"

namespace dravola {

class TipCard : public StandInSheet {
 public:
  static constexpr int kRewardSeconds = 5;

  // Tips go round by `number`. A rewarded card counts down, and can be skipped until it has.
  TipCard(int number, bool rewarded);

  bool IsRewardEarned() const { return rewardEarned; }

  Signal<> clicked;

 private:
  void Start() override;
  Routine CountDown();

  bool rewarded;
  bool rewardEarned = false;
};

}  // namespace dravola
