/*
 * Watches the restaurant panel each frame and starts at most one hint over the page that shows.
 * Opening a tab resets what was noted for the previous page: whether its key box was filled, and
 * which machines the lesson has yet to upgrade. Update then waits until no hint is due and the
 * panel is on top; over the level map it tries four hints in order of precedence, and over an
 * upgrade page it only works through giftedMachines.
 */
#include "game/menu/restaurant/restaurant_hints.h"

#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/guidance/hints/hint.h"
#include "game/guidance/hints/hint_ids.h"
#include "game/guidance/hints/menu_hints.h"
#include "game/menu/levels/detail/item_btn_controller.h"
#include "game/menu/levels/detail/level_detail.h"
#include "game/menu/levels/level_selector_controller.h"
#include "game/menu/levels/map/key_box.h"
#include "game/menu/levels/map/level_btn_controller.h"
#include "game/menu/restaurant/detail_panel_controller.h"
#include "game/menu/upgrades/upgrade_tab.h"
#include "game/menu/upgrades/upgrade_tile.h"

namespace dravola {
namespace {

// The player is taught upgrades before this level, and replaying after it: its key takes two stars.
constexpr LevelId kLesson{1, 6};

// Empty unless the current chapter is 1 and the next level there is 6. A machine at its top level
// is left out, and so is one whose cost is not below the player's gold: with 100 gold, a cost of
// 99 stays and a cost of 100 goes.
std::vector<int> MachinesToGift() {
  DataController& data = DataController::Instance();
  if (data.currentChapter != kLesson.chapter || data.GetNextLevel(kLesson.chapter) != kLesson.level) return {};
  std::vector machines{MachineUpgradeTutorial::kBreadMachine, MachineUpgradeTutorial::kPlates};
  std::erase_if(machines, [&data](int id) {
    return data.GetMachineLevel(id) >= kMaxUpgradeLevel || data.GetMachineUpgradeCost(id) >= data.Gold();
  });
  return machines;
}

}  // namespace

RestaurantHints::RestaurantHints(DetailPanelController& panel) : panel(panel) {
  panel.tabOpened.Connect(*this, [this](DetailTab) { OnTabOpened(); });
}

void RestaurantHints::OnTabOpened() {
  isKeyBoxFilled = false;
  giftedMachines = panel.ShownTab() == DetailTab::Machines ? MachinesToGift() : std::vector<int>();
  // ShowTab makes a new level page each time, so the connection has to be made again for each one.
  if (panel.Levels()) panel.Levels()->keyBoxFilled.Connect(*this, [this] { isKeyBoxFilled = true; });
}

void RestaurantHints::Update() {
  const bool isBusy = Hint::IsAnyDue();
  panel.SetCanShowHand(!isBusy);
  if (isBusy || panel.IsClosing() || UIController::Instance().GetCurrentUi() != UIType::SelectLevelPanel) return;

  if (!panel.Levels()) {
    ShowMachineHint();
    return;
  }
  // A key that is still flying leads the eye elsewhere, and may fill the box.
  const bool isCollecting = LevelDataController::Instance().lastestPassedLevel.has_value();
  if (isCollecting || panel.Levels()->IsStarting()) return;
  constexpr std::array kOverTheLevels{&RestaurantHints::ShowKeyBoxHint, &RestaurantHints::ShowReplayHint,
                                      &RestaurantHints::ShowUpgradeTabHint, &RestaurantHints::ShowBoosterHint};
  std::ranges::any_of(kOverTheLevels, [this](auto show) { return (this->*show)(); });
}

bool RestaurantHints::ShowKeyBoxHint() {
  KeyBox* box = panel.Levels()->Box();
  // The note is cleared first, whatever the other tests say, so one filling gets one chance.
  // TakeHint comes last so that the hint is not taken when there is no box to point at.
  if (!std::exchange(isKeyBoxFilled, false) || box == nullptr || !TakeHint(hint_id::kKeyBox, "key_box")) return false;
  panel.Levels()->FocusBoxKey();
  MysteryBoxTutorialPanel::Spawn(*box);
  return true;
}

bool RestaurantHints::ShowReplayHint() {
  DataController& data = DataController::Instance();
  LevelSelectorController& map = *panel.Levels();
  if (map.chapter != kLesson.chapter || IsHintDone(hint_id::kReplayForKey)) return false;
  if (data.GetLevelState(kLesson.chapter, kLesson.level) != 1) return false;
  Button* level = map.GetLevelBtn(kLesson.level);
  if (level == nullptr || data.GetFocusKeyLevel(kLesson.chapter) != kLesson.level) return false;
  if (!TakeHint(hint_id::kReplayForKey, "level6_2_tut")) return false;
  map.FocusLevel(kLesson.level);
  Level6_2TutorialPanel::Spawn(*level, map.Detail().PlayBtn());
  return true;
}

bool RestaurantHints::ShowUpgradeTabHint() {
  if (IsHintDone(hint_id::kUpgradeTab) || MachinesToGift().empty()) return false;
  TakeHint(hint_id::kUpgradeTab);
  ToolPanelTutorial::Spawn(panel.TabButton(DetailTab::Machines));
  return true;
}

bool RestaurantHints::ShowBoosterHint() {
  const DataController& data = DataController::Instance();
  for (ItemBtnController* booster : panel.Levels()->Detail().Boosters()) {
    const int item = booster->itemId;
    const bool isInStock = data.GetItemQuantity(item) > 0;
    // Each booster has two separate hints, one for buying and one for equipping, and the stock
    // picks which. A booster that fails a test is passed over and the next is tried.
    const int id = isInStock ? hint_id::EquipBooster(item) : hint_id::BuyBooster(item);
    if (IsHintDone(id) || !booster->IsActive() || !data.IsItemUnlocked(item)) continue;
    // The hint's tap would put back a booster that is chosen already.
    if (LevelDataController::Instance().CheckItemActive(item)) continue;
    if (!TakeHint(id, (isInStock ? "item_equip_tut" : "item_buy_tut") + std::to_string(item))) continue;
    ItemSelectTutorialPanel::Spawn(*booster, item, isInStock);
    return true;
  }
  return false;
}

bool RestaurantHints::ShowMachineHint() {
  if (giftedMachines.empty()) return false;
  const int id = giftedMachines.front();
  // Removed before the tile is looked up, so a machine without a tile is dropped instead of being
  // tried again each frame. Those left in the list wait for later updates.
  giftedMachines.erase(giftedMachines.begin());

  UpgradeTab& tab = *panel.Upgrades();
  const auto tile = std::ranges::find(tab.Tiles(), id, &UpgradeTile::id);
  if (tile == tab.Tiles().end()) return false;
  // Taken here too, since a player who is on this page needs no pointer to its tab.
  TakeHint(hint_id::kUpgradeTab);
  MachineUpgradeTutorial::Spawn(id, **tile, tab.UpgradeBtn(), tab.Guard([&tab] { tab.Upgrade(); }));
  return true;
}

}  // namespace dravola
