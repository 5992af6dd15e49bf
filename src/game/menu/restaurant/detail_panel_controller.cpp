/*
 * Builds the restaurant board with its tabs and keeps one page alive on it. Tapping a tab that is
 * not already shown goes to ShowTab, which destroys the old page, makes the new one and then
 * raises tabOpened. After that exactly one of levels and upgrades is set, and NextUsefulTap, which
 * the idle hand calls, relies on it. Changes to the player's data refresh the alert marks on the
 * tabs without rebuilding the page.
 */
#include "game/menu/restaurant/detail_panel_controller.h"

#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/menu/levels/level_selector_controller.h"
#include "game/menu/restaurant/next_tap_hand.h"
#include "game/menu/restaurant/page_layout.h"
#include "game/menu/upgrades/upgrade_tab.h"
#include "game/wallet/balance_bar.h"

namespace dravola {
namespace {

struct TabLook {
  DetailTab tab;
  const char* name;
  const char* icon;
  const char* captionKey;
};

// The order must match DetailTab: buttons are made from this list in turn and later looked up with
// the enum's value as the index, so a swapped row would light and mark the wrong tab.
constexpr std::array<TabLook, 3> kTabs{{
    {DetailTab::Levels, "levels_tab", "levelmap/cake_2", "tab_levels"},
    {DetailTab::Machines, "machines_tab", "restaurant/machines", "tab_machines"},
    {DetailTab::Ingredients, "ingredients_tab", "restaurant/ingredients", "tab_ingredients"},
}};

// The board stands aside for the tabs, which stick out on its left.
constexpr float kBoardShift = 96;
constexpr Vec2 kFirstTab{-888, -230};
constexpr Vec2 kTabSize{200, 200};
constexpr float kTabPitch = 216;

Text NameOf(const RestaurantData& restaurant) {
  return TrOr("res_name_" + std::to_string(restaurant.id), restaurant.restaurantName);
}

}  // namespace

class DetailPanelController::TabBtn : public Button {
 public:
  TabBtn(const TabLook& look, std::function<void()> action)
      : Button(look.name, kTabSize, std::move(action)),
        plate(Face().AddAt<Image>({20, 0}, "")),
        notice(Face().AddAt<Image>({-76, -76}, "ui/alert")) {
    isNotScale = true;
    Face().AddAt<Image>({0, -28}, look.icon, Vec2(132));
    Face().AddAt<Label>({-2, 56}, Tr(look.captionKey), theme::kCaption.Sized(28), Vec2{172, 44});
    notice.SetDepth(1);
    notice.SetActive(false);
    Throb(notice, 0.12f);
  }

  void SetShown(bool shown) {
    plate.SetPicture(shown ? "restaurant/tab_on" : "restaurant/tab_off");
    Face().MoveTo({shown ? -10 : 0, 0}, 0.12f).Real().Key("slide");
  }

  Image& plate;
  Image& notice;
};

DetailPanelController::DetailPanelController(DetailTab tab)
    : Popup("restaurant", UIType::SelectLevelPanel, NameOf(DataController::Instance().CurrentRestaurant()),
            page::kBoardSize),
      shownTab(tab),
      hand(Body().Add<NextTapHand>([this] { return NextUsefulTap(); })) {
  SetDepth(BalanceBar::kUnderPlusDepth);
  Body().position = {kBoardShift, page::kBoardDrop};
  hand.SetDepth(3);
  AddCloseButton();
  for (const TabLook& look : kTabs) {
    // tabs.size() is read before the new button is pushed, so the three land at y -230, -14 and
    // 202; with buttons 200 high, the pitch of 216 leaves a gap of 16.
    const Vec2 place = kFirstTab + Vec2{0, kTabPitch * static_cast<float>(tabs.size())};
    tabs.push_back(&Body().AddAt<TabBtn>(place, look, [this, wanted = look.tab] {
      if (wanted != shownTab) ShowTab(wanted);
    }));
    tabs.back()->SetDepth(-1);
  }
  DataController& data = DataController::Instance();
  if (data.IsTestUser()) {
    Body().AddAt<RoundButton>({kFirstTab.x, 380}, "cheat_key", "icons/key", theme::kNeutral, [this] { CheatKey(); });
  }
  data.onDataChange.Connect(*this, [this] { RefreshNotices(); });
}

void DetailPanelController::Start() {
  RefreshNotices();
  ShowTab(shownTab);
}

void DetailPanelController::ShowTab(DetailTab tab) {
  // Each pointer is cleared before its page is destroyed, so neither is left pointing at a page
  // that has gone.
  if (levels) std::exchange(levels, nullptr)->Destroy();
  if (upgrades) std::exchange(upgrades, nullptr)->Destroy();
  shownTab = tab;
  for (const TabLook& look : kTabs) tabs[static_cast<std::size_t>(look.tab)]->SetShown(look.tab == tab);

  switch (tab) {
    case DetailTab::Levels:
      levels = &Body().Add<LevelSelectorController>(DataController::Instance().currentChapter);
      levels->lastBoxOpened.Connect(*this, [this] {
        Close();
        restaurantCompleted.Raise();
      });
      break;
    case DetailTab::Machines:
      upgrades = &Body().Add<MachineUpgradeController>();
      break;
    case DetailTab::Ingredients:
      upgrades = &Body().Add<IngredientUpgradeController>();
      break;
  }
  // Raised last, because a listener such as RestaurantHints reads ShownTab and Levels at once and
  // must find the new page.
  tabOpened.Raise(tab);
}

Button& DetailPanelController::TabButton(DetailTab tab) const { return *tabs[static_cast<std::size_t>(tab)]; }

void DetailPanelController::RefreshNotices() {
  const auto show = [this](DetailTab tab, const UpgradeKind& kind) {
    tabs[static_cast<std::size_t>(tab)]->notice.SetActive(kind.IsUpgradeAvailable());
  };
  show(DetailTab::Machines, UpgradeKind::Machines());
  show(DetailTab::Ingredients, UpgradeKind::Ingredients());
}

void DetailPanelController::OnHide() {
  // While a level is starting, a request to hide is ignored, so the panel does not close under it.
  if (levels && levels->IsStarting()) return;
  Close();
}

void DetailPanelController::SetCanShowHand(bool value) { hand.canShowHand = value; }

// On the level map the tap is the play button. On an upgrade page it is whatever that page
// suggests, and when it suggests nothing the hand sends the player back to the Levels tab.
Node* DetailPanelController::NextUsefulTap() const {
  if (levels) return &levels->Detail().PlayBtn();
  Node* towardsUpgrade = upgrades->NextUsefulTap();
  return towardsUpgrade ? towardsUpgrade : &TabButton(DetailTab::Levels);
}

void DetailPanelController::CheatKey() {
  const auto& level = LevelDataController::Instance().currentLevel;
  if (!level) return;
  DataController::Instance().SetLevelState(level->chapter, level->id, std::min(level->Stars() + 1, kMaxStars));
  ShowTab(DetailTab::Levels);
}

}  // namespace dravola
