/*
 * Sets up the menu scene and keeps its popups, rewards and gifts out of each other's way. Build
 * clears what the last scene left and adds the nodes, and Start hands over to MenuArrival. Three
 * flags then settle what may appear: isRewarding turns away taps and the popup chain, isChainDue
 * keeps a chain from starting twice, and hasShowFreeCoin ends the gold gifts once one has been
 * shown.
 */
#include "game/menu/main_menu_controller.h"

#include "engine/scene/stage.h"
#include "game/foundation/audio_controller.h"
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/scenes/scene_controller.h"
#include "game/foundation/scenes/scene_names.h"
#include "game/foundation/ui_controller.h"
#include "game/level/panels/quit_panel_controller.h"
#include "game/menu/map/restaurant_collection.h"
#include "game/menu/map/restaurant_completion.h"
#include "game/menu/map/restaurant_unlock_panel.h"
#include "game/menu/menu_arrival.h"
#include "game/menu/menu_buttons.h"
#include "game/menu/popup_chain.h"
#include "game/menu/restaurant/gold_gift.h"
#include "game/menu/restaurant/restaurant_hints.h"
#include "game/menu/truck/ice_cream_controller.h"
#include "game/menu/zones/zone_unlock_panel_controller.h"
#include "game/menu/zones/zones.h"
#include "game/shop/gifts/free_coin_panel_controller.h"
#include "game/wallet/balance_bar.h"

namespace dravola {
namespace {

constexpr double kTapGuardSeconds = 0.5;
constexpr float kLockedPanelDelay = 0.25f;
constexpr float kGoldGiftDelay = 0.25f;
constexpr char kGoldGiftCall[] = "gold_gift";
// The furthest restaurant that a "find" button leads to.
constexpr int kLastFoundRestaurant = 12;

}  // namespace

void MainMenuController::Build(Node& root) {
  // The time scale and the popup stack outlive a scene, so both are reset before anything is
  // added.
  Time::SetScale(1);
  UIController::Instance().ClearStack();
  UIController::Instance().SetCanBack(true);
  root.Add<BalanceBar>();
  auto& menu = root.Add<MainMenuController>(root);
  menu.Map().TruckStop().Add<IceCreamController>();
  AddMenuButtons(menu);
}

// The last initializer reads `map`, so `map` has to be declared before maxUnlockedResInZone in the
// class.
MainMenuController::MainMenuController(Node& root)
    : lastLevel(DataController::Instance().Level()),
      map(root.Add<RestaurantCollection>(zones::Settle())),
      docks{&root.Add<Dock>(Dock::Place::Left), &root.Add<Dock>(Dock::Place::Right),
            &root.Add<Dock>(Dock::Place::BottomLeft), &root.Add<Dock>(Dock::Place::BottomRight)},
      maxUnlockedResInZone(zones::RestaurantToGoTo(map.Zone())) {}

void MainMenuController::Start() {
  AudioController::Instance().PlayMusic("menu", true);
  UIController::Instance().HandleBackKey(*this, [] { ShowPopup<QuitPanelController>(); });
  Add<MenuArrival>(*this);
}

void MainMenuController::DisplayMenuPanel() {
  isRewarding = false;
  const std::optional<LevelData>& won = LevelDataController::Instance().lastestPassedLevel;
  // Set before the first popup is shown, so that a ContinuePopupChain call from then on does not
  // start the chain again.
  isChainDue = won.has_value();
  if (won) {
    ShowNextPopup(*this, {won->chapter, won->id});
  } else {
    // The visit has left its win behind, and the chain with it.
    DataController::Instance().EndChain();
  }
}

void MainMenuController::ContinuePopupChain() {
  if (!isRewarding && !isChainDue) DisplayMenuPanel();
}

bool MainMenuController::AcceptTap() {
  // Only an accepted tap restarts the guard: of taps at 0, 0.3 and 0.6 seconds, the first and the
  // third count.
  if (clickTimeStamp && Time::Now() - *clickTimeStamp < kTapGuardSeconds) return false;
  clickTimeStamp = Time::Now();
  return true;
}

void MainMenuController::OnSelectRestaurant(int chapter) {
  // AcceptTap is asked first, so a tap made during a reward still starts the guard.
  if (!AcceptTap() || isRewarding) return;
  DataController& data = DataController::Instance();
  if (!data.IsRestaurantUnlocked(chapter)) {
    After(kLockedPanelDelay, [chapter] { ShowPopup<RestaurantUnlockPanel>(chapter); });
    return;
  }
  // The detail panel is given only a tab, so the chapter has to be set before it opens. A locked
  // restaurant leaves it as it was.
  data.currentChapter = chapter;
  OpenDetailPanel(DetailTab::Levels);
}

void MainMenuController::OpenLastestRestaurant() {
  // With restaurant 15 open this still leads to 12. It goes through the ordinary selection, so the
  // tap guard and the reward check apply here too.
  OnSelectRestaurant(std::min(zones::LatestOpenRestaurant(), kLastFoundRestaurant));
}

void MainMenuController::OpenDetailPanel(DetailTab tab) {
  // A panel that is already open has its hints and handlers, so it only changes tab.
  if (auto* open = FindOpenPopup<DetailPanelController>()) return open->ShowTab(tab);
  auto& panel = ShowPopup<DetailPanelController>(tab);
  panel.Add<RestaurantHints>(panel);
  panel.restaurantCompleted.Connect(*this, [this] {
    // No gold gift over the completion's reward; the close still uses up a turned-down top-up, as every close does.
    StopTweens(kGoldGiftCall);
    if (!hasShowFreeCoin) TakeDeclinedTopUp();
    UnlockResAndCollectReward();
  });
  // The pause carries a key so that the completion handler above can call off a gift still waiting
  // in it.
  panel.closed.Connect(*this, [this] { After(kGoldGiftDelay, [this] { OfferGoldGift(); }).Key(kGoldGiftCall); });
}

void MainMenuController::OfferGoldGift() {
  // Another panel may have opened since the restaurant's closed, the shop's ruby offer among them; the gift waits.
  if (hasShowFreeCoin) return;
  // A turned-down top-up counts for this close only, whether the gift is offered now or not.
  if (UIController::Instance().StackLenght() > 0) {
    // hasShowFreeCoin stays false here, so a later close can still bring the gift.
    TakeDeclinedTopUp();
    return;
  }
  const std::optional<int> gold = DrawGoldGift();
  // An empty draw leaves the flag false, and the next close draws again.
  hasShowFreeCoin = gold.has_value();
  if (gold) FreeCoinPanelController::Spawn(Gift::Gold, *gold);
}

void MainMenuController::UnlockResAndCollectReward() { Run(CompleteRestaurant(map)); }

void MainMenuController::OnClickZoneBtn() const {
  // Changing scene during a reward would break into its sequence, so the button does nothing until
  // then.
  if (!isRewarding) SceneController::Instance().LoadScene(scene::kZones, true);
}

void MainMenuController::OnClickSwitchZone() const {
  if (!isRewarding) ShowPopup<ZoneUnlockPanelController>(map.Zone());
}

}  // namespace dravola
