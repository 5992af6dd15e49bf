/*
 * Sells a product through a button: a tap opens the status overlay and asks the store, and the
 * `granted` signal later triggers the sound, the flying reward and the callback. `isBuying` ties
 * that signal to this button's own tap.
 */
#include "game/shop/store/price_button.h"

#include "game/foundation/audio_controller.h"
#include "game/shop/store/iap_silent_processer.h"
#include "game/shop/store/iap_transaction_status.h"
#include "game/wallet/reward_flights.h"

namespace dravola {
namespace {

Text PriceOf(const std::string& productId) {
  const std::optional<StoreProduct> product = Store::Instance().FindProduct(productId);
  return product ? Text(product->priceText) : Tr("store_sheet_buy");
}

}  // namespace

PriceButton::PriceButton(std::string name, std::string product, std::function<void()> onBought, Vec2 size)
    : TextButton(
          std::move(name), PriceOf(product), theme::kGo, [this] { Buy(); }, size),
      productId(std::move(product)) {
  Store::Instance().purchaseFailed.Connect(*this, [this](PurchaseFailure) { isBuying = false; });
  IAPSilentProcesser::Instance().granted.Connect(
      *this, [this, onBought = std::move(onBought)](const std::string& bought, const Reward& contents) {
        // The id is compared first, so another product's grant leaves `isBuying` as it is. A grant
        // that this button did not begin, such as one left pending from an earlier run, shows
        // nothing here.
        if (bought != productId || !std::exchange(isBuying, false)) return;
        PlaySfx("purchase");
        if (fliesContents) FlyReward(WorldPosition(), contents);
        if (onBought) onBought();
      });
}

void PriceButton::Buy() {
  IAPTransactionStatus& status = IAPTransactionStatus::Instance();
  if (status.IsShown()) return;
  // The flag and the overlay come before the store is asked, so that an answer arriving within Buy
  // finds both ready.
  isBuying = true;
  status.OpenTransactionOverlay();
  Store::Instance().Buy(productId);
}

OldPrice::OldPrice(const std::string& productId, TextStyle style) {
  const std::optional<StoreProduct> product = Store::Instance().FindProduct(productId);
  if (!product) return;
  // The box follows the font size: 44 gives about 185 by 57.
  const Vec2 box{style.size * 4.2f, style.size * 1.3f};
  Add<Label>(product->priceText, style, box);
  Add<Image>("shop/strike", box);
}

}  // namespace dravola
