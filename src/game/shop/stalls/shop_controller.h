// The shop: a market stall with a tab each for packages, boosters and rubies.
#pragma once

#include <array>

#include "game/shop/stalls/shop_stalls.h"
#include "game/ui/popup.h"

namespace dravola {

class ShopPanel : public Popup {
 public:
  // Shows the tab. Its shelf is stocked the first time, and stays as it is until the shop closes.
  virtual void Init(ShopTab tab);

 protected:
  ShopPanel(UIType type, ShopKind kind);

 private:
  struct Stall {
    TextButton* button = nullptr;
    Shelf* shelf = nullptr;
  };

  Shelf& Stock(ShopTab tab, const char* name);

  ShopKind kind;
  Image& awning;
  std::array<Stall, 3> stalls;
};

// The menu's shop. It offers a few rubies for a video to a player who leaves without buying.
class ShopController : public ShopPanel {
 public:
  // A shop that is open already only changes its tab.
  static ShopController& OpenShopPanel(ShopTab tab);

  ShopController();

  void Init(ShopTab tab) override;
  void OnHide() override;

  // Runs once the shop has closed.
  std::function<void()> onShopClose;

 private:
  void OfferRubyReward() const;

  bool isPurchasedInapp = false;
};

// The shop over a level.
class ShopGamePlayController : public ShopPanel {
 public:
  static void OpenShopPanel(ShopTab tab);

  ShopGamePlayController();
};

}  // namespace dravola
