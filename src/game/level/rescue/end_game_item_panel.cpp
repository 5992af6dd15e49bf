/*
 * Picks one of three panels for a rescue offer and carries its answer to the listeners through two
 * signals. An unclaimed gift comes first; its panel then calls Init again for the real choice.
 * Accept takes the item before it raises the signal.
 */
#include "game/level/rescue/end_game_item_panel.h"

#include "game/foundation/audio_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/level/boosters/booster_stock.h"
#include "game/level/rescue/rescue_panels.h"
#include "game/online/adverts/ads_controller.h"

namespace dravola {
namespace {

template <class Panel>
void Spawn(EndGameItemPanel& chooser, const RescueOffer& offer) {
  ShowPopup<Panel>(chooser, offer);
  Time::SetScale(0);
}

}  // namespace

// Asked once, so each later offer of this chooser gets the same answer.
EndGameItemPanel::EndGameItemPanel() : canShowAdsName(AdsController::Instance().CanShowAds(kAdsName)) {}

void EndGameItemPanel::Init(const RescueOffer& offer) {
  if (!DataController::Instance().HasClaimFree(offer.itemId)) {
    Spawn<FreeItemPanel>(*this, offer);
  } else if (BoosterStock(offer.itemId) > 0 && !canShowAdsName) {
    // Owning the item is not enough: with 3 in stock and an advert possible, the player gets the
    // wider choice below.
    Spawn<UseItemPanel>(*this, offer);
  } else {
    Spawn<BuyOrWatchAdsItemPanel>(*this, offer);
  }
}

void EndGameItemPanel::Accept(const RescueOffer& offer, RescueStrength strength) {
  if (strength == RescueStrength::Item) SpendBooster(offer.itemId);
  PlaySfx("booster");
  accepted.Raise(offer.itemId, offer.Amount(strength));
  ReportBooster(offer.itemId);
}

}  // namespace dravola
