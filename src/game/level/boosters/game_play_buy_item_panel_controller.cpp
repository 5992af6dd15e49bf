/*
 * Offers a pack of one booster at two prices and hands the purchase to BuyBooster. Both buttons
 * end in Buy, which saves and closes on success, or opens the ruby offer on failure. Closing by
 * any route fires `closed`, and through it the opener's callback.
 */
#include "game/level/boosters/game_play_buy_item_panel_controller.h"

#include "game/foundation/player/data_controller.h"
#include "game/level/boosters/booster_stock.h"
#include "game/level/boosters/game_play_buy_ruby.h"
#include "game/level/level_look.h"
#include "game/ui/prize_card.h"
#include "game/wallet/reward.h"

namespace dravola {
namespace {

// Goes into both the amount bought and the "×3" on the card, so the two cannot drift apart.
constexpr int kUnitsSold = 3;
// The words over each price, above its button.
constexpr float kCaptionRise = 92;

}  // namespace

void GamePlayBuyItemPanelController::Spawn(int itemId, std::function<void()> closeCallBack) {
  ShowPopup<GamePlayBuyItemPanelController>(itemId, std::move(closeCallBack));
}

GamePlayBuyItemPanelController::GamePlayBuyItemPanelController(int itemId, std::function<void()> closeCallBack)
    : Popup("buy_booster", UIType::BuyItemPanel, BoosterName(itemId), {940, 640}), itemId(itemId) {
  constexpr Vec2 kCardPlace{-230, -5};
  AddRays(Body(), {}, 1500).SetDepth(-1);
  auto& card =
      Body().AddAt<PrizeCard>(kCardPlace, RewardPicture(itemId), "×" + std::to_string(kUnitsSold), Vec2{250, 300});
  Sway(card, 3);
  Body().AddAt<Label>({170, -5}, BoosterEffect(itemId), theme::kBody, Vec2{430, 280});
  const std::pair<TextButton*, const char*> offers[] = {
      {&AddButton("buy", BoosterUnitPrice(itemId), theme::kNeutral, [this] { OnClickBuy(); }), "booster_buy"},
      {&AddButton("buy_and_use", DataController::Instance().GetItemCost(itemId), theme::kGo,
                  [this] { OnClickBuyAndUse(); }),
       "booster_buy_and_use"},
  };
  // Captions are placed from the buttons' own positions, so the buttons must have been added
  // before this loop.
  for (const auto& [button, caption] : offers) {
    button->SetIcon("icons/ruby");
    Body().AddAt<Label>(button->position - Vec2{0, kCaptionRise}, Tr(caption), theme::kNote, Vec2{340, 50});
  }
  AddCloseButton();
  AddRubyBalance(*this);
  // An empty std::function throws when called, so nothing is connected without a callback.
  if (closeCallBack) {
    closed.Connect(*this, [this, closeCallBack = std::move(closeCallBack)] {
      // The delay runs on the parent, because the panel itself is on its way out and the callback
      // has to come after it has gone.
      Parent()->After(closeSeconds, closeCallBack).Real();
    });
  }
}

// Reads the price afresh at the tap, from the same source as the one on the button.
void GamePlayBuyItemPanelController::OnClickBuy() { Buy(BoosterUnitPrice(itemId)); }

void GamePlayBuyItemPanelController::OnClickBuyAndUse() { Buy(DataController::Instance().GetItemCost(itemId)); }

void GamePlayBuyItemPanelController::Buy(int price) {
  // Too few rubies, or a price of -1 for a booster that is not listed, leads here. The panel stays
  // open underneath, so the player can try again after getting rubies.
  if (!BuyBooster(itemId, kUnitsSold, price)) return GamePlayBuyRuby::Open();
  // BuyBooster changes the data without saving it, so the purchase is written here, before the
  // panel closes.
  DataController::Instance().SaveData(true);
  Close();
}

}  // namespace dravola
