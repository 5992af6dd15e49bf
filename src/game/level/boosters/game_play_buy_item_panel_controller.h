// Sells three of a booster for rubies, over a frozen level.
#pragma once

#include "game/ui/popup.h"

namespace dravola {

class GamePlayBuyItemPanelController : public Popup {
 public:
  // `closeCallBack` runs once the panel has gone, whether anything was bought or not.
  static void Spawn(int itemId, std::function<void()> closeCallBack = {});

  GamePlayBuyItemPanelController(int itemId, std::function<void()> closeCallBack);

  // At the price of a level.
  void OnClickBuy();
  // At the price of the shop.
  void OnClickBuyAndUse();

 private:
  void Buy(int price);

  int itemId;
};

}  // namespace dravola
