/*
 * Sells a booster for rubies, or gives the first lot away. OnClickBuy settles the price and either
 * calls Buy or sends the player to the rubies tab. Buy changes and saves the player's data first
 * and only then starts the animation, so the flying boosters are for show and the count on the
 * card catches up as they land.
 */
#include "game/shop/stalls/shop_item_btn_controller.h"

#include "game/foundation/audio_controller.h"
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/online/analytics/firebase_trackings.h"
#include "game/shop/stalls/shop_controller.h"
#include "game/ui/flying_props.h"
#include "game/ui/item_message_panel.h"
#include "game/ui/tooltip_controller.h"
#include "game/wallet/reward.h"

namespace dravola {
namespace {

constexpr Color kBoosterColour = Color::Rgb(0x3cc0b4);
constexpr float kTapGuardSeconds = 0.5f;
constexpr std::array kFreeAtFirst{ItemType::Anti_OverCook, ItemType::Double_Coin, ItemType::Instant_Cook,
                                  ItemType::AutoServe};

}  // namespace

ShopItemBtnController::ShopItemBtnController(int id, Shelf& shelf)
    : ShopCard("booster_" + std::to_string(id), Tr("item_name_" + std::to_string(id)), kBoosterColour),
      itemId(id),
      shelf(shelf),
      itemIcon(AddAt<Image>(kPicturePlace, RewardPicture(id), Vec2(200))),
      itemCount(AddAt<Label>({0, 112}, Text(), theme::kNote.Sized(32), Vec2{290, 48})),
      buyBtn(AddAt<TextButton>(
          kButtonPlace, "buy", Text(), theme::kGo, [this] { OnClickBuy(); }, kButtonSize)) {
  Sway(itemIcon, 3, 3);
  AddAt<Label>({96, 40}, Tr("reward_count", kUnitsSold), theme::kTitle.Sized(58), Vec2{120, 76});
  auto& info = AddAt<Button>({-120, -146}, "info", Vec2(90), [this] { OnClickInfo(); });
  info.Face().Add<Image>("ui/round_blue", Vec2(64)).AddAt<Image>({0, -3}, "icons/info", Vec2(38));
  // Checked once, when the card is built. A locked booster can't be bought, but its info button
  // still works and tells how to unlock it.
  if (!DataController::Instance().IsItemUnlocked(itemId)) {
    itemIcon.grey = true;
    AddAt<Image>({-80, 30}, "icons/lock", Vec2(84));
    buyBtn.SetInteractable(false);
  }
}

void ShopItemBtnController::OnEnable() { Refresh(); }

void ShopItemBtnController::Start() {
  const std::optional<LevelData>& level = LevelDataController::Instance().currentLevel;
  const ItemData* item = DataController::Instance().GetItemDataById(itemId);
  // Goes on only for a free booster whose unlock level is the current one, in other words one that
  // this level has just brought.
  if (!IsFree() || !level || item->GetUnlockCondition() != LevelId{level->chapter, level->id}) return;
  // Scrolls first, so that the button is in view when the hint is raised for it.
  shelf.ScrollTo(*this);
  ShopStalls::Instance().freeBoosterHintDue.Raise(buyBtn, itemId);
}

bool ShopItemBtnController::IsFree() const {
  const DataController& data = DataController::Instance();
  // Unlocked, not yet claimed and on the list: all three are needed, so a locked booster shows its
  // price.
  return data.IsItemUnlocked(itemId) && !data.HasClaimFree(itemId) && std::ranges::count(kFreeAtFirst, itemId) > 0;
}

void ShopItemBtnController::Refresh() {
  buyBtn.SetText(IsFree() ? Tr("shop_free") : Text(DataController::Instance().GetItemCost(itemId)));
  buyBtn.SetIcon(IsFree() ? "" : "icons/ruby");
  ShowStock();
}

void ShopItemBtnController::ShowStock() {
  // The stored quantity already includes the units in flight. With 5 owned, a purchase stores 8
  // with 3 in flight, so the card shows 5, then 6, 7 and 8.
  itemCount.SetText(Tr("shop_stock", DataController::Instance().GetItemQuantity(itemId) - unitsInFlight));
}

void ShopItemBtnController::OnClickBuy() {
  // The exchange sets the flag and tells whether it was set already, so further taps within half a
  // second buy nothing.
  if (std::exchange(isOnclicked, true)) return;
  After(kTapGuardSeconds, [this] { isOnclicked = false; }).Real();
  const DataController& data = DataController::Instance();
  const int price = IsFree() ? 0 : data.GetItemCost(itemId);
  if (data.Ruby() >= price) return Buy(price);
  // Looks for the base class, so it works in the menu's shop and in the one over a level.
  if (auto* shop = FindOpenPopup<ShopPanel>()) shop->Init(ShopTab::Rubies);
}

void ShopItemBtnController::Buy(int price) {
  DataController& data = DataController::Instance();
  FirebaseTrackings::Instance().LogEventAction("shop_boost", "buy", itemId);
  FirebaseTrackings::Instance().LogEventSpend(price, "ruby", "buy_item");
  data.AddRuby(-price);
  // Ends the free offer, so that Refresh below puts the price on the button.
  if (price == 0) data.ClaimFree(itemId);
  data.AddItem(itemId, kUnitsSold);
  data.SaveData(true);

  PlaySfx("purchase");
  // Adds rather than sets, as units of an earlier purchase may still be flying: a second one with
  // 2 on their way makes 5.
  unitsInFlight += kUnitsSold;
  FlyProps(RewardPicture(itemId), buyBtn.WorldPosition(), itemIcon.WorldPosition(), kUnitsSold, Guard([this] {
             --unitsInFlight;
             Bump(itemIcon, 0.25f);
             ShowStock();
           }));
  Refresh();
}

void ShopItemBtnController::OnClickInfo() {
  const DataController& data = DataController::Instance();
  if (data.IsItemUnlocked(itemId)) {
    TooltipController::Show(itemIcon, Tr("item_effect_" + std::to_string(itemId)));
  } else {
    ItemMessagePanel::Show(data.GetItemUnlockMessage(itemId), RewardPicture(itemId));
  }
}

}  // namespace dravola
