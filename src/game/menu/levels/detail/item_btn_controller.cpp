/*
 * Shows one booster and lets the player take it along or put it back. The choice lives in the
 * LevelDataController and the stock in the DataController; Refresh reads both ten times a second
 * and after a tap, so that choices made elsewhere, such as the roulette's, show up too. isActive
 * only remembers that a tap here made the choice, for OnSelectLevelChange to undo.
 */
#include "game/menu/levels/detail/item_btn_controller.h"

#include "game/foundation/audio_controller.h"
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/level/level_look.h"
#include "game/ui/item_message_panel.h"
#include "game/ui/tooltip_controller.h"
#include "game/wallet/reward.h"
#include "game/wallet/wallet.h"

namespace dravola {
namespace {

constexpr Vec2 kSize{126, 132};
constexpr Vec2 kCorner{42, 44};
constexpr float kRefreshSeconds = 0.1f;

}  // namespace

ItemBtnController::ItemBtnController(int itemId)
    : Button("booster_" + std::to_string(itemId), kSize, [this] { OnClick(); }),
      itemId(itemId),
      plate(Face().Add<Image>("ui/card", kSize)),
      boosterImage(Face().AddAt<Image>({0, -6}, RewardPicture(itemId), Vec2(94))),
      badge(Face().AddAt<Image>(kCorner, "ui/badge_blue")),
      itemCount(badge.Add<Label>("", theme::kCaption.Sized(28), Vec2{46, 40})),
      mark(Face().AddAt<Image>(kCorner, "", Vec2(56))),
      recommendTag(Face().AddAt<Image>({-44, -52}, "restaurant/recommended", Vec2(62))),
      helperHand(AddAt<Image>({10, 20}, "ui/hand")) {
  Throb(recommendTag);
  Bob(helperHand, 12, 0.8f);
  helperHand.SetActive(false);
  // Any press hides the hand, wherever it lands.
  Input::Instance().pressed.Connect(*this, [this](Vec2) { helperHand.SetActive(false); });
}

void ItemBtnController::OnEnable() {
  // Forgets the tap but not the choice: the catalogue is left as it is, and a later level change
  // will not take the booster out.
  isActive = false;
  Run(KeepFresh());
}

Routine ItemBtnController::KeepFresh() {
  while (true) {
    Refresh();
    co_await RealSeconds(kRefreshSeconds);
  }
}

void ItemBtnController::Refresh() {
  const LevelDataController& catalogue = LevelDataController::Instance();
  const bool isUnlocked = DataController::Instance().IsItemUnlocked(itemId);
  const bool isChosen = catalogue.CheckItemActive(itemId);
  const int quantity = DataController::Instance().GetItemQuantity(itemId);
  boosterImage.grey = !isUnlocked;
  boosterImage.alpha = isUnlocked ? 1 : 0.55f;
  plate.SetPicture(isChosen ? "ui/card_gold" : "ui/card");
  badge.SetActive(isUnlocked && !isChosen && quantity > 0);
  itemCount.SetText(quantity);
  // The badge and the mark share a corner, so one shows at a time. Unlocked and unchosen, 3 in
  // stock gives the badge with a 3, and 0 gives the plus; a chosen booster has the tick.
  mark.SetActive(!badge.IsActiveSelf());
  if (isChosen) {
    mark.SetPicture("icons/tick");
  } else {
    mark.SetPicture(isUnlocked ? "icons/plus" : "icons/lock");
  }
  recommendTag.SetActive(catalogue.GetRecommendItemId() == itemId);
}

void ItemBtnController::OnClick() {
  const DataController& data = DataController::Instance();
  LevelDataController& catalogue = LevelDataController::Instance();
  // The first case that fits wins. Stock is tested before the choice, so a tap on a chosen booster
  // whose stock has run out drops it and asks for the shop.
  if (!data.IsItemUnlocked(itemId)) {
    ItemMessagePanel::Show(data.GetItemUnlockMessage(itemId), RewardPicture(itemId));
  } else if (data.GetItemQuantity(itemId) <= 0) {
    isActive = false;
    catalogue.RemoveItem(itemId);
    Wallet::Instance().boostersWanted.Raise();
    onClickBuy.Raise();
  } else if (catalogue.CheckItemActive(itemId)) {
    isActive = false;
    catalogue.RemoveItem(itemId);
  } else {
    isActive = true;
    catalogue.AddItem(itemId);
    PlaySfx("booster");
    Bump(boosterImage);
    TooltipController::Show(*this, BoosterEffect(itemId), RewardPicture(itemId));
  }
  Refresh();
}

void ItemBtnController::OnSelectLevelChange() {
  // Clears the flag as it tests it, so a second call does nothing.
  if (!std::exchange(isActive, false)) return;
  LevelDataController::Instance().RemoveItem(itemId);
  Refresh();
}

void ItemBtnController::ShowHelperHandTutorial() {
  // Goes by the tag as Refresh last set it, so all the boosters can be called and only the
  // recommended one shows a hand.
  helperHand.SetActive(recommendTag.IsActiveSelf());
  // Over its neighbours.
  SetDepth(recommendTag.IsActiveSelf() ? 1 : 0);
}

}  // namespace dravola
