/*
 * Decides once, when the card is built, whether its booster is in force and whether it is
 * unlocked, and lets taps flip a single flag after that. UpdateDisplay derives the picture, the
 * tick and the stock badge from these three values, so it has to run after each change of the
 * flag. A tap spends no stock here; it only raises a signal.
 */
#include "game/level/boosters/game_play_item_btn.h"

#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/level/boosters/booster_stock.h"
#include "game/level/level_look.h"
#include "game/ui/item_message_panel.h"
#include "game/wallet/reward.h"

namespace dravola {
namespace {

constexpr Vec2 kCorner{78, -72};
constexpr float kRecommendationSeconds = 1;

}  // namespace

GamePlayItemBtn::GamePlayItemBtn(int itemId)
    : Button("booster_" + std::to_string(itemId), kSize, [this] { OnClick(); }),
      itemId(itemId),
      activeFromMenu(LevelDataController::Instance().CheckItemActive(itemId)),
      isUnlocked(DataController::Instance().IsItemUnlocked(itemId)),
      card(Face().Add<Image>("ui/card", kSize)),
      tick(Face().AddAt<Image>(kCorner, "icons/tick", Vec2(76))),
      stock(Face().AddAt<StockBadge>(kCorner, itemId, StockBadge::WhenEmpty::Plus)) {
  auto& boosterImage = card.AddAt<Image>({0, -26}, RewardPicture(itemId), Vec2(108));
  card.AddAt<Label>({0, 52}, BoosterName(itemId), theme::kNote.Sized(24), Vec2{kSize.x - 28, 48});
  if (!isUnlocked && !activeFromMenu) {
    boosterImage.grey = true;
    boosterImage.alpha = 0.55f;
    Face().AddAt<Image>(kCorner, "icons/lock", Vec2(64));
  } else if (!activeFromMenu) {
    // Only an unlocked booster that is not yet in force gets a tag. Elsewhere the pointer stays
    // null, and OnEnable must test it before starting a routine that uses it unchecked.
    recommendTag = &Face().AddAt<Image>({-40, -88}, "ui/tag", Vec2{140, 48});
    recommendTag->AddAt<Label>({-6, 0}, Tr("booster_recommended"), theme::kCaption.Sized(24), Vec2{106, 34});
    recommendTag->name = "recommended";
    recommendTag->rotation = -8;
    Throb(*recommendTag);
  }
  UpdateDisplay();
}

void GamePlayItemBtn::OnEnable() {
  if (recommendTag != nullptr) Run(FollowRecommendation());
}

Routine GamePlayItemBtn::FollowRecommendation() {
  while (true) {
    recommendTag->SetActive(LevelDataController::Instance().GetRecommendItemId() == itemId);
    // Real seconds keep the tag up to date while the game's time scale is 0.
    co_await RealSeconds(kRecommendationSeconds);
  }
}

void GamePlayItemBtn::OnClick() {
  if (activeFromMenu) return;
  if (!isUnlocked) {
    ItemMessagePanel::Show(DataController::Instance().GetItemUnlockMessage(itemId), RewardPicture(itemId));
  } else if (BoosterStock(itemId) <= 0) {
    onClickBuy.Raise();
  } else {
    isActive = !isActive;
    UpdateDisplay();
    Bump(tick, 0.4f);
    toggled.Raise(isActive);
  }
}

void GamePlayItemBtn::UpdateDisplay() {
  const bool isTicked = activeFromMenu || isActive;
  card.SetPicture(isTicked ? "ui/card_gold" : "ui/card");
  tick.SetActive(isTicked);
  // Tick, lock and stock badge share one corner. A locked booster shows its lock, or the tick if
  // it is in force, so the badge must stay hidden in both cases.
  stock.SetActive(isUnlocked && !isTicked);
}

}  // namespace dravola
