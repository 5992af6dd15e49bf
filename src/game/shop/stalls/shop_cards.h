// The cards on the shop's shelves that are sold for money, and the frame that all cards share.
#pragma once

#include "game/shop/stalls/shop_stalls.h"
#include "game/shop/stalls/shop_stock.h"
#include "game/ui/button.h"

namespace dravola {

class ShopCard : public Node {
 protected:
  static constexpr Vec2 kButtonPlace{0, 200};
  static constexpr Vec2 kButtonSize{290, 104};
  static constexpr Vec2 kPicturePlace{0, -50};

  // `colour` is that of the heading and of the light behind the goods.
  ShopCard(std::string name, Text heading, Color colour);

  // Sells the product, and reports where it was bought.
  void AddPriceButton(const std::string& productId, ShopKind kind);
};

// Rubies and boosters together.
class ShopPackController : public ShopCard {
 public:
  ShopPackController(const Package& package, ShopKind kind);
};

class ShopRubyBtnController : public ShopCard {
 public:
  ShopRubyBtnController(const RubyPack& pack, ShopKind kind);
};

class ShopRemoveAds : public ShopCard {
 public:
  ShopRemoveAds();
};

}  // namespace dravola
