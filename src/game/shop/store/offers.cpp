/*
 * Looks up what a product gives, falling back to its row in the built-in pack table, and reports
 * bought rubies to analytics.
 */
#include "game/shop/store/offers.h"

#include "game/foundation/player/player_classify_controller.h"
#include "game/online/analytics/firebase_trackings.h"
#include "game/shop/store/packs.h"

namespace dravola {

const Offer& Offers::Of(const std::string& productId) const {
  // Static, so that the reference returned for an unregistered product stays valid.
  static const Offer kJustItsRow;
  const auto found = offers.find(productId);
  return found != offers.end() ? found->second : kJustItsRow;
}

Reward Offers::ContentsOf(const std::string& productId) const {
  const Offer& offer = Of(productId);
  // Uses the built-in table and not the remote one, so remote changes do not alter a grant.
  return offer.contents ? offer.contents() : Packs::BuiltIn().GetPackContents(productId);
}

bool IsNewPriceList() { return PlayerClassifyController::Instance().iAPPackNewData.isChange; }

void ReportBoughtRubies(const Reward& contents) {
  if (contents.rubies > 0) FirebaseTrackings::Instance().LogEventEarn(contents.rubies, "ruby", "buy_IAP");
}

}  // namespace dravola
