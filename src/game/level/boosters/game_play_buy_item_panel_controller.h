// Sells three of a booster for rubies, over a frozen level.
#pragma once

#include "game/ui/popup.h"

namespace dravola {

class GamePlayBuyItemPanelController : public Popup {
 public:
  // `closeCallBack` runs once the panel has gone, whether anything was bought or not.
  static void Spawn(int itemId, std::function<void()> closeCallBack = {});

  GamePlayBuyItemPanelController(int itemId, std::function<void()> closeCallBack);

  // Both sell three. This one at the level's unit price,
  void OnClickBuy();
  // and this one at the shop's price. Neither uses one: whoever opened the panel does, if it wants.
  void OnClickBuyAndUse();

 private:
  void Buy(int price);

  int itemId;
};

}  // namespace dravola
