// The shop card that gives a few rubies for a video.
#pragma once

#include "game/shop/stalls/shop_cards.h"

namespace dravola {

class ShopVideoController : public ShopCard {
 public:
  ShopVideoController();

  void OnClickClaim();

 private:
  void Start() override;
  void Update() override;

  TextButton& watchBtn;
};

}  // namespace dravola
