/*
 * Works out one piece of advice before a level and shows it in a pop-up. OpenHelperPanel looks for
 * an affordable upgrade first and a recommended booster in stock second. HelperPanel lays out
 * either, with one button that plays on and one that calls the subclass's Follow, which turns to
 * the upgrade tab or points at the booster.
 */
#include "game/menu/levels/detail/level_select_helper.h"

#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/record/time_stamp.h"
#include "game/level/level_look.h"
#include "game/menu/levels/level_map.h"
#include "game/menu/restaurant/detail_panel_controller.h"
#include "game/menu/upgrades/upgrade_kind.h"
#include "game/shop/upgrade_with_ruby_panel.h"
#include "game/wallet/reward.h"
#include "platform/settings.h"

namespace dravola {
namespace {

// Until this is won, the hints do the advising.
constexpr LevelId kFirstAdvice{1, 7};

bool IsWithinReach(const UpgradeKind& kind) {
  DataController& data = DataController::Instance();
  if (data.GetLevelState(kFirstAdvice.chapter, kFirstAdvice.level) == 0) return false;
  // Worked out in 64 bits, as the product could overflow an int. At a rate of, say, 100, 250 gold
  // and 3 rubies make 550: a price of 549 is within reach and one of 550 is not.
  const std::int64_t budget = data.Gold() + std::int64_t{kGoldPerRuby} * data.Ruby();
  return std::ranges::any_of(kind.Ids(), [&](int id) { return !kind.IsMaxed(id) && kind.PriceOf(id) < budget; });
}

int RecommendedBooster() { return LevelDataController::Instance().GetRecommendItemId(); }

}  // namespace

bool LevelSelectHelper::CanUpgradeMachine() { return IsWithinReach(UpgradeKind::Machines()); }
bool LevelSelectHelper::CanUpgradeIngredients() { return IsWithinReach(UpgradeKind::Ingredients()); }

bool LevelSelectHelper::ShouldUseBoost() {
  // An id of 0 or less counts as no recommendation, and its stock is not looked up.
  return RecommendedBooster() > 0 && DataController::Instance().GetItemQuantity(RecommendedBooster()) > 0;
}

void LevelSelectHelper::OpenHelperPanel(LevelMap& levelSelector) {
  // Stamped before the choice, so a call that finds no advice counts too.
  Settings::Instance().SetFloat(kHelperTimestamp, StoredStamp(UtcStamp()));
  if (CanUpgradeMachine() || CanUpgradeIngredients()) {
    ShowPopup<UpgradeHelperController>(levelSelector);
  } else if (ShouldUseBoost()) {
    ShowPopup<ItemHelperController>(levelSelector);
  }
}

HelperPanel::HelperPanel(LevelMap& map, Advice advice)
    : Popup("helper", UIType::ItemMessagePanel, Tr("helper_title"), {1000, 660}), levelSelector(map) {
  Body().AddAt<Image>({-170, -70}, "chef/portrait", Vec2(260));
  AddRays(Body(), {170, -70}, 380);
  Bob(Body().AddAt<Image>({170, -70}, advice.picture, Vec2(210)), 6);
  Body().AddAt<Label>({0, 150}, std::move(advice.message), theme::kBody, Vec2{820, 130});
  AddButton("continue", Tr("helper_play"), theme::kNeutral, [this] {
    Close();
    // The map may be gone by the time of the tap, so the handle is tested.
    if (levelSelector) levelSelector->OnClickPlay();
  });
  AddButton("follow", std::move(advice.button), theme::kGo, [this] {
    Close();
    Follow();
  });
  AddCloseButton();
}

UpgradeHelperController::UpgradeHelperController(LevelMap& map)
    : HelperPanel(map, {LevelSelectHelper::CanUpgradeMachine() ? "restaurant/machines" : "restaurant/ingredients",
                        Tr("helper_upgrade_message"), Tr("helper_upgrade")}) {}

void UpgradeHelperController::Follow() {
  // Machines go first when both are within reach, as in the picture. That is asked again here, so
  // the tab fits the moment of the tap. With no detail panel open, nothing more happens.
  if (auto* panel = FindOpenPopup<DetailPanelController>())
    panel->ShowTab(LevelSelectHelper::CanUpgradeMachine() ? DetailTab::Machines : DetailTab::Ingredients);
}

ItemHelperController::ItemHelperController(LevelMap& map)
    : HelperPanel(map, {RewardPicture(RecommendedBooster()),
                        Tr("helper_booster_message", BoosterName(RecommendedBooster())), Tr("helper_equip")}) {}

void ItemHelperController::Follow() {
  if (!levelSelector) return;
  // All are called: the recommended one shows its hand, and the others drop back to depth 0.
  for (ItemBtnController* booster : levelSelector->Detail().Boosters()) booster->ShowHelperHandTutorial();
}

}  // namespace dravola
