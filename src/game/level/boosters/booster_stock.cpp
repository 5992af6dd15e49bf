/*
 * Moves boosters and rubies in and out of the player's data, and draws the stock badge.
 * DataController holds the state that all of it shares, so the badge needs no notice of a change:
 * it reads the stock again at each update. Spending saves at once, while after buying the caller
 * has to save.
 */
#include "game/level/boosters/booster_stock.h"

#include "game/foundation/audio_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/online/analytics/firebase_trackings.h"
#include "game/online/analytics/level_label.h"
#include "game/ui/motion.h"
#include "game/ui/theme.h"
#include "game/wallet/reward.h"

namespace dravola {

int BoosterStock(int itemId) { return DataController::Instance().GetItemQuantity(itemId); }

void SpendBooster(int itemId) {
  DataController::Instance().UseItem(itemId, 1);
  DataController::Instance().SaveData(true);
}

void ReportBooster(int itemId) {
  // Outside a labelled level the event still goes out, with an empty label.
  FirebaseTrackings::Instance().LogEventBooster(DataController::Instance().GetItemName(itemId),
                                                CurrentLevelLabel().value_or(""));
}

int BoosterUnitPrice(int itemId) {
  const ItemData* item = DataController::Instance().GetItemDataById(itemId);
  return item ? item->unitPrice : -1;
}

// The test for a negative price must stay: a balance of 0 is not less than -1, so the sale would
// go through and AddRuby would add a ruby.
bool BuyBooster(int itemId, int amount, int price) {
  DataController& data = DataController::Instance();
  // A booster that the catalogue does not list costs -1, and is not for sale.
  if (price < 0 || data.Ruby() < price) return false;
  FirebaseTrackings::Instance().LogEventSpend(price, "ruby", "buy_item");
  data.AddRuby(-price);
  data.AddItem(itemId, amount);
  PlaySfx("purchase");
  return true;
}

StockBadge::StockBadge(int itemId, WhenEmpty whenEmpty)
    : itemId(itemId),
      whenEmpty(whenEmpty),
      badge(Add<Image>("ui/badge_blue")),
      itemQuantity(badge.Add<Label>(Text(), theme::kCaption.Sized(30), Vec2{46, 40})),
      plusSign(Add<Image>("icons/plus", Vec2(54))) {
  // Fills the badge before it is first seen. The qualified name says that this class's version
  // runs, as virtual calls do in a constructor anyway.
  StockBadge::Update();
}

void StockBadge::Update() {
  constexpr int kMostShown = 99;
  const int stock = BoosterStock(itemId);
  // At a stock of 0, Plus swaps the badge for the plus sign, while Zero keeps the badge and shows
  // "0". A stock of 99 is written out, and 100 becomes "99+".
  const bool showsPlus = stock <= 0 && whenEmpty == WhenEmpty::Plus;
  badge.SetActive(!showsPlus);
  plusSign.SetActive(showsPlus);
  itemQuantity.SetText(stock > kMostShown ? Text("99+") : Text(stock));
}

StockBadge& DressSideBooster(Node& holder, int itemId, StockBadge::WhenEmpty whenEmpty) {
  holder.Add<Image>("level/medal", Vec2(kSideBoosterSize));
  Sway(holder.AddAt<Image>({0, -3}, RewardPicture(itemId), Vec2(84)), 4, 2.4f);
  return holder.AddAt<StockBadge>({42, 36}, itemId, whenEmpty);
}

}  // namespace dravola
