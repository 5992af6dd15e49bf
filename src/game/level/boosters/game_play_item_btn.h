// One booster on the pause panel. A tap ticks it, to be switched on when play continues.
#pragma once

#include "engine/core/signal.h"
#include "game/ui/button.h"

namespace dravola {

class GamePlayItemBtn : public Button {
 public:
  static constexpr Vec2 kSize{200, 190};

  explicit GamePlayItemBtn(int itemId);

  void OnClick();

  Signal<bool /*isTicked*/> toggled;
  // It was tapped with none in stock.
  Signal<> onClickBuy;

 private:
  void OnEnable() override;
  void UpdateDisplay();
  // The badge is asked again every second.
  Routine FollowRecommendation();

  int itemId;
  bool activeFromMenu;  // in force already
  bool isUnlocked;
  bool isActive = false;
  Image& card;
  Node& tick;
  Node& stock;
  Node* recommendTag = nullptr;
};

}  // namespace dravola
