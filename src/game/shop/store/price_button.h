// The one way to sell a product: a button that shows the store's price and begins the purchase. The grant is not
// the panel's business (see offers.h); `onBought` only shows that it has happened.
//
//   Body().AddAt<PriceButton>(place, "buy", ProductId(product::kGoldPass), [this] { Close(); });
#pragma once

#include "game/shop/store/products.h"
#include "game/ui/button.h"

namespace dravola {

class PriceButton : public TextButton {
 public:
  PriceButton(std::string name, std::string productId, std::function<void()> onBought = {},
              Vec2 size = theme::kButtonSize);

  // What was bought flies from the button to the balances.
  bool fliesContents = true;

 private:
  void Buy();

  std::string productId;
  bool isBuying = false;
};

// The price of another product, struck through. It shows nothing when the store does not list that product.
class OldPrice : public Node {
 public:
  explicit OldPrice(const std::string& productId, TextStyle style = theme::kFigure.Sized(44).Colored(theme::kSoftInk));
};

}  // namespace dravola
