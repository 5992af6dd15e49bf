/*
 * Adds the store, the stalls and the offers, lets each family of offers register itself, and adds
 * the service that processes pending purchases. WireGuidance later connects to the ShopStalls
 * added here.
 */
#include "app/game.h"
#include "app/wiring/wiring.h"
#include "game/foundation/player/data_controller.h"
#include "game/shop/holidays/holiday.h"
#include "game/shop/piggy/piggy_bank.h"
#include "game/shop/sales/sale_chain.h"
#include "game/shop/sales/starter_pack_controller.h"
#include "game/shop/stalls/shop_stalls.h"
#include "game/shop/stalls/shop_stock.h"
#include "game/shop/store/iap_silent_processer.h"
#include "game/shop/store/iap_transaction_status.h"
#include "game/shop/store/offers.h"
#include "hosts/standins/local_store.h"

namespace dravola {

void WireShop(Game& game) {
  Node& services = game.stage.Services();
  services.Add<LocalStore>();
  services.Add<IAPTransactionStatus>();
  services.Add<ShopStalls>();

  services.Add<Offers>();
  RegisterShopOffers();
  RegisterSaleOffers();
  StarterPackController::RegisterOffers();
  RegisterPiggyOffers();
  RegisterHolidayOffers();

  auto& processer = services.Add<IAPSilentProcesser>();
  // Processing does not begin at wiring but when the player's data signals that purchases are
  // pending, by which time the offers above are registered.
  DataController::Instance().pendingPurchasesDue.Connect(processer, [&processer] { processer.BeginProcessing(); });
}

}  // namespace dravola
