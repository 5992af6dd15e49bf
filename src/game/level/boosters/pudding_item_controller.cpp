/*
 * Runs one pudding at a time, from stock or straight after a visit to the buy panel. Effect spends
 * it, sets the active flag, tells the customer factory, and undoes both after the wait. The
 * level's own clock is not touched here: GameController asks IsPuddingActive each frame and stops
 * counting while it is true.
 */
#include "game/level/boosters/pudding_item_controller.h"

#include "game/dining/customers/customer_factory.h"
#include "game/dining/level_tally.h"
#include "game/foundation/audio_controller.h"
#include "game/foundation/catalogue/level_data.h"
#include "game/foundation/player/data_controller.h"
#include "game/level/boosters/booster_stock.h"
#include "game/level/boosters/game_play_buy_item_panel_controller.h"
#include "platform/analytics.h"

namespace dravola {
namespace {

// Until its own level is won, earlier levels show it only to a player who has taken the free one.
bool IsOnOffer() {
  DataController& data = DataController::Instance();
  if (!data.IsItemUnlocked(ItemType::Pudding)) return false;
  const LevelId unlock = data.GetItemDataById(ItemType::Pudding)->GetUnlockCondition();
  // With an unlock at chapter 2, level 5, and that level still at state 0, level 3 of chapter 2 is
  // early and level 5 itself is not.
  const bool isEarly = data.GetLevelState(unlock.chapter, unlock.level) == 0 &&
                       CurrentLevel().chapter <= unlock.chapter && CurrentLevel().id < unlock.level;
  return !isEarly || data.HasClaimFree(ItemType::Pudding);
}

}  // namespace

PuddingItemController::PuddingItemController()
    : Button("pudding", Vec2(kSideBoosterSize), [this] { OnClickPudding(); }),
      timeLeft(Face().Add<Image>("level/medal_glow", Vec2(kSideBoosterSize + 24))),
      stock(DressSideBooster(Face(), ItemType::Pudding, StockBadge::WhenEmpty::Plus)) {
  timeLeft.fillMode = Image::FillMode::Radial;
  timeLeft.fillAmount = 0;
  SetActive(IsOnOffer());
}

void PuddingItemController::OnClickPudding() {
  // A tap during a running effect is dropped. Otherwise a second pudding would be spent, and the
  // first to run out would end the effect for both.
  if (isPuddingActive || !DataController::Instance().IsItemUnlocked(ItemType::Pudding)) return;
  if (BoosterStock(ItemType::Pudding) > 0) {
    Analytics::Instance().LogEvent("use_pudding");
    Run(Effect());
    return;
  }
  Time::SetScale(0);
  GamePlayBuyItemPanelController::Spawn(ItemType::Pudding, Guard([this] { OnReturnFromBuyPanel(); }));
}

void PuddingItemController::OnReturnFromBuyPanel() {
  Time::SetScale(1);
  // The panel may close without a purchase, so the stock is asked again before anything is spent.
  if (BoosterStock(ItemType::Pudding) > 0) Run(Effect());
}

Routine PuddingItemController::Effect() {
  SpendBooster(ItemType::Pudding);
  isPuddingActive = true;
  CustomerFactory::Instance().OnPuddingActive();
  PlaySfx("booster");
  BurstSparkles(*this, {});
  stock.SetActive(false);
  // The ring empties from 1 to 0 on the same real clock as the wait below, so both end together
  // even if the time scale changes.
  Animate(kItemDurationEffect, ease::Linear, [this](float t) { timeLeft.fillAmount = 1 - t; }).Real();

  co_await RealSeconds(kItemDurationEffect);

  stock.SetActive(true);
  CustomerFactory::Instance().OnPuddingDeactive();
  isPuddingActive = false;
}

}  // namespace dravola
