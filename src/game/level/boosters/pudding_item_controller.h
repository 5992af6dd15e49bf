// The pudding button. A pudding stops the clock and every customer's patience for a while.
#pragma once

#include "game/ui/button.h"

namespace dravola {

class PuddingItemController : public Button {
 public:
  // In real time, so it also runs out under a pause.
  static constexpr float kItemDurationEffect = 10;

  PuddingItemController();

  // With none in stock it freezes the game and offers some for sale.
  void OnClickPudding();

  bool IsPuddingActive() const { return isPuddingActive; }

 private:
  void OnReturnFromBuyPanel();
  Routine Effect();

  Image& timeLeft;
  Node& stock;
  bool isPuddingActive = false;
};

}  // namespace dravola
