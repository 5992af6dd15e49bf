/*
 * Works through the store's pending purchases, grants what the record does not hold yet, saves,
 * and then finishes the transaction. A completed purchase and a retry both come through
 * ProcessPending, which does nothing until BeginProcessing has been called. Listeners of `granted`
 * hear of a purchase in the pass that granted it, not in a pass that merely saves it again.
 */
#include "game/shop/store/iap_silent_processer.h"

#include "game/foundation/player/data_controller.h"
#include "game/shop/store/offers.h"
#include "platform/settings.h"

namespace dravola {
namespace {

constexpr char kTransactionKey[] = "iap_granting";
constexpr char kSpentBeforeKey[] = "iap_granting_spent_before";
constexpr float kRetrySeconds = 5;
// Even a purchase that cost nothing must leave its mark on the total.
constexpr float kLowestPrice = 0.01f;

// With 5 noted as spent before, a free purchase makes the total 5.01, which is above 5: the grant
// is in the record. If the game dies before the save, the total loads as 5 again and the purchase
// is granted anew.
bool IsInRecord(const Purchase& purchase) {
  const Settings& settings = Settings::Instance();
  return settings.GetString(kTransactionKey) == purchase.transactionId &&
         DataController::Instance().UserIapValue() > settings.GetFloat(kSpentBeforeKey);
}

Reward PutInRecord(const Purchase& purchase, const Offer& offer) {
  DataController& data = DataController::Instance();
  Settings& settings = Settings::Instance();
  const float spentBefore = std::max(data.UserIapValue(), 0.f);
  settings.SetString(kTransactionKey, purchase.transactionId);
  settings.SetFloat(kSpentBeforeKey, spentBefore);
  // The note must be flushed before the record changes. Otherwise a kill after the save could
  // leave a record with the grant and no note that matches it.
  settings.Flush();

  Reward contents = Offers::Instance().ContentsOf(purchase.productId);
  Grant(contents);
  if (offer.removesAds) data.SetRemoveAds(1);
  if (offer.changeRecord) offer.changeRecord();
  data.SetUserIapValue(spentBefore + std::max(purchase.price, kLowestPrice));
  data.idIAP = purchase.productId;
  return contents;
}

}  // namespace

IAPSilentProcesser::IAPSilentProcesser() {
  Store::Instance().purchaseCompleted.Connect(*this, [this](const Purchase&) { ProcessPending(); });
}

void IAPSilentProcesser::BeginProcessing() {
  canProcessIAP = true;
  ProcessPending();
}

void IAPSilentProcesser::ProcessPending() {
  if (!canProcessIAP) return;
  for (const Purchase& purchase : Store::Instance().Pending()) {
    if (ProcessPurchase(purchase)) continue;
    // Stops at the first purchase that is not saved. The settings hold one transaction at a time,
    // so going on to the next would overwrite this one's note, and the retry would grant it twice.
    After(kRetrySeconds, [this] { ProcessPending(); }).Real().Key("retry");
    return;
  }
}

bool IAPSilentProcesser::ProcessPurchase(const Purchase& purchase) {
  DataController& data = DataController::Instance();
  const Offer& offer = Offers::Instance().Of(purchase.productId);
  std::optional<Reward> given;
  // On a retry after a failed save the total in memory has already grown, so `given` stays empty
  // and the purchase is just saved again.
  if (!IsInRecord(purchase)) given = PutInRecord(purchase, offer);
  data.SaveData(true);

  Settings& settings = Settings::Instance();
  // Done even when the grant was already in the record, because the game may have been killed
  // after the save and before these were set. Setting them twice does no harm.
  for (const std::string& key : offer.boughtKeys) settings.SetInt(key, 1);
  settings.SetFloat(stored::kIapValue, data.UserIapValue());
  settings.Flush();

  const bool isSaved = !data.HasLastSaveFailed();
  if (isSaved) Store::Instance().Finish(purchase.transactionId);
  // Does not wait for a successful save: a retry in this run has no `given`, so this is the one
  // chance to tell the listeners.
  if (given) {
    if (offer.report) offer.report(*given);
    granted.Raise(purchase.productId, *given);
  }
  return isSaved;
}

}  // namespace dravola
