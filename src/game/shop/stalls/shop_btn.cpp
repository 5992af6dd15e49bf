/*
 * Opens the shop at the packages tab when tapped, and at the fitting tab when the wallet signals
 * that something is wanted.
 */
#include "game/shop/stalls/shop_btn.h"

#include "game/shop/stalls/shop_controller.h"
#include "game/wallet/reward_flights.h"
#include "game/wallet/wallet.h"

namespace dravola {
namespace {

std::function<void()> OpenOn(ShopTab tab) {
  return [tab] { ShopController::OpenShopPanel(tab); };
}

}  // namespace

ShopBtn::ShopBtn() : SideButton("open_shop", "icons/shop", Tr("shop_title"), OpenOn(ShopTab::Packages)) {
  icon.Add<FlightTarget>(FlightTarget::kShop);
  Wallet& wallet = Wallet::Instance();
  // The shop has no tab for gold, so this request leads to the packages.
  wallet.goldWanted.Connect(*this, OpenOn(ShopTab::Packages));
  wallet.boostersWanted.Connect(*this, OpenOn(ShopTab::Boosters));
  wallet.rubiesWanted.Connect(*this, OpenOn(ShopTab::Rubies));
}

}  // namespace dravola
