// A shop card that sells three of one booster for rubies. Some boosters are free the first time.
#pragma once

#include "game/shop/stalls/shop_cards.h"

namespace dravola {

class ShopItemBtnController : public ShopCard {
 public:
  static constexpr int kUnitsSold = 3;

  ShopItemBtnController(int itemId, Shelf& shelf);

  void OnClickBuy();
  void OnClickInfo();

 private:
  void OnEnable() override;
  void Start() override;
  bool IsFree() const;
  void Refresh();
  void ShowStock();
  void Buy(int price);

  int itemId;
  Shelf& shelf;
  Image& itemIcon;
  Label& itemCount;
  TextButton& buyBtn;
  int unitsInFlight = 0;
  bool isOnclicked = false;
};

}  // namespace dravola
