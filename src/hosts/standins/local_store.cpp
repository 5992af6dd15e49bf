/*
 * Sells packs through a sheet and keeps each paid purchase until the game has dealt with it. `Buy`
 * opens the sheet, and once that is confirmed `Pay` records the purchase in `pending` and in the
 * ledger file before announcing it. `Finish` takes it out again. A purchase not finished before
 * the game exits is read back by the constructor, so `Pending` still returns it in the next run.
 */
#include "hosts/standins/local_store.h"

#include <nlohmann/json.hpp>

#include "engine/core/field.h"
#include "engine/core/log.h"
#include "game/shop/store/offers.h"
#include "game/shop/store/packs.h"
#include "game/wallet/reward_item_controller.h"
#include "hosts/standins/stand_in_sheet.h"
#include "platform/device_clock.h"
#include "platform/files.h"

namespace dravola {
namespace {

constexpr char kLedgerFile[] = "standins/purchases.json";

class PurchaseSheet : public StandInSheet {
 public:
  PurchaseSheet(const Reward& contents, const std::string& priceText)
      : StandInSheet("store", Tr("store_sheet_title"), {1080, 700}, Tr("store_stand_in")) {
    Body().AddAt<Label>({0, -200}, Tr("store_sheet_explanation"), theme::kBody, Vec2{900, 70});
    // Contents without entries would leave the middle of the sheet bare, so a gift is drawn there.
    if (contents.Entries().empty()) {
      Bob(Body().AddAt<Image>({0, -5}, "icons/gift", Vec2(250)), 6);
    } else {
      AddRewardCards(Body(), {0, 0}, contents, {920, 290});
    }
    Body().AddAt<Label>({0, 205}, Tr("store_sheet_price", priceText), theme::kFigure.Sized(44), Vec2{900, 70});
    AddButton("cancel", Tr("cancel"), theme::kStop, [this] { Close(); });
    AddButton("buy", Tr("store_sheet_buy"), theme::kGo, [this] {
      // Set before `Close`, because the handler of `closed` reads it. Closing in some other way
      // leaves it false and counts as cancelling.
      isConfirmed = true;
      Close();
    });
  }

  bool isConfirmed = false;
};

}  // namespace

LocalStore::LocalStore() {
  for (const Pack& pack : Packs::BuiltIn().packs) {
    // Packs without a price are not for sale here. If an id occurs twice, `try_emplace` keeps the
    // first price.
    if (pack.price > 0) prices.try_emplace(pack.id, pack.price);
  }
  ReadLedger();
}

std::optional<StoreProduct> LocalStore::FindProduct(const std::string& productId) const {
  const auto found = prices.find(productId);
  if (found == prices.end()) return std::nullopt;
  // Two decimals in every case: a price of 5 reads "$5.00".
  return StoreProduct{found->second, fmt::format("${:.2f}", found->second)};
}

void LocalStore::Buy(const std::string& productId) {
  const std::optional<StoreProduct> product = FindProduct(productId);
  if (!product) return purchaseFailed.Raise(PurchaseFailure::ProductUnavailable);
  auto& sheet = StandInSheet::Show<PurchaseSheet>(Offers::Instance().ContentsOf(productId), product->priceText);
  sheet.closed.Connect(*this, [this, &sheet, productId] {
    if (!sheet.isConfirmed) return purchaseFailed.Raise(PurchaseFailure::UserCancelled);
    // Tested after the confirmation, so a cancelled purchase reports the cancelling and not the
    // failure set for a test.
    if (failure) return purchaseFailed.Raise(*failure);
    Pay(productId);
  });
}

void LocalStore::Pay(const std::string& productId) {
  // The running number is saved in the ledger, so ids still differ when the clock repeats a value
  // or is set back. `prices.at` relies on `Buy` having found the product.
  const Purchase purchase{fmt::format("test-{}-{}", DeviceClock::Instance().UtcNow().ticks, ++purchasesMade), productId,
                          prices.at(productId)};
  // The ledger is written from `pending`, so the purchase goes in first and comes out again if the
  // write fails. The game hears of a payment only after it is on file.
  pending.push_back(purchase);
  if (!WriteLedger()) {
    pending.pop_back();
    return purchaseFailed.Raise(PurchaseFailure::StoreUnreachable);
  }
  After(completionSeconds, [this, purchase] { purchaseCompleted.Raise(purchase); }).Real();
}

void LocalStore::Finish(const std::string& transactionId) {
  // An unknown id removes nothing, so finishing a purchase twice does no harm.
  std::erase_if(pending, [&](const Purchase& purchase) { return purchase.transactionId == transactionId; });
  WriteLedger();
}

void LocalStore::ReadLedger() {
  const std::optional<std::string> text = Files::Instance().Read(kLedgerFile);
  // No ledger yet means no purchases: the members keep their initial values.
  if (!text) return;
  try {
    const Field ledger = Field::Parse(*text, kLedgerFile);
    purchasesMade = ledger["purchasesMade"].Or(0);
    for (const Field& entry : ledger["pending"].Items()) {
      pending.push_back(
          {entry["transactionId"].As<std::string>(), entry["productId"].As<std::string>(), entry["price"].As<float>()});
    }
  } catch (const DataError& error) {
    log::Error("{}", error.what());
    Files::Instance().SetAside(kLedgerFile);
  }
}

bool LocalStore::WriteLedger() const {
  Json ledger{{"purchasesMade", purchasesMade}, {"pending", Json::array()}};
  for (const auto& [transactionId, productId, price] : pending) {
    // The three pairs become one JSON object, whose names must match those that `ReadLedger` looks
    // up.
    ledger["pending"].push_back({{"transactionId", transactionId}, {"productId", productId}, {"price", price}});
  }
  return Files::Instance().Write(kLedgerFile, DumpJson(ledger));
}

}  // namespace dravola
