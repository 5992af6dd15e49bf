// The gold pass's offer, and its card in the shop. The store grants it: see RegisterGoldPass.
#pragma once

#include "game/shop/stalls/shop_cards.h"
#include "game/ui/popup.h"

namespace dravola {

// It is no sale pack, so it takes no panel's name on the back-stack.
class GoldPassPanelController : public Popup {
 public:
  GoldPassPanelController();

 private:
  void Update() override;
};

// It leaves the shelf when the pass is bought or the season ends.
class PackShopEventPassController : public ShopCard {
 public:
  PackShopEventPassController();

 private:
  void Update() override;
};

void RegisterGoldPass();

}  // namespace dravola
