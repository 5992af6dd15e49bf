#include "game/menu/menu_buttons.h"

#include "game/events/christmas/christmas_event_controller.h"
#include "game/events/harvest/orange_harvest_event_controller.h"
#include "game/events/pass/event_pass_controller.h"
#include "game/events/pass/pass_season.h"
#include "game/foundation/player/data_controller.h"
#include "game/menu/event_restaurants/event_restaurant_btn.h"
#include "game/menu/extras/no_ads_btn_controller.h"
#include "game/menu/goals/quest_menu_controller.h"
#include "game/menu/main_menu_controller.h"
#include "game/menu/popup_chain.h"
#include "game/menu/settings/sandwich_panel_controller.h"
#include "game/online/adverts/house/zarn_ads_icon.h"
#include "game/shop/gifts/free_ruby_video_rewards.h"
#include "game/shop/holidays/holiday_pack_controller.h"
#include "game/shop/piggy/piggy_bank_btn_controller.h"
#include "game/shop/sales/packs_logic_controller.h"
#include "game/shop/sales/starter_pack_controller.h"
#include "game/shop/stalls/shop_btn.h"

namespace dravola {
namespace {

// Down the left edge.
void AddOffers(Dock& dock) {
  dock.Add<StarterPackController>();
  dock.Add<PacksLogicController>();
  for (const Holiday& holiday : Holidays()) dock.Add<HolidayPackController>(holiday);
  dock.Add<NoAdsBtnController>();
  dock.Add<ZarnAdsIcon>();
}

// Down the right edge.
void AddEvents(Dock& dock) {
  dock.Add<EventPassController>();
  dock.Add<OrangeHarvestEventController>();
  dock.Add<ChristmasEventController>().greetingEnded.Connect(
      dock, [] { ContinueAfterChristmasGreeting(MainMenuController::Instance()); });
  NoteFirstRun();
  for (const EventRestaurant& restaurant : EventRestaurant::All()) dock.Add<EventRestaurantBtn>(restaurant);
}

// From the bottom left corner: quests.
void AddGoals(Dock& dock) { dock.Add<QuestMenuController>(); }

// From the bottom right corner: the zones, the shop and the other ways to rubies.
void AddPlaces(Dock& dock, MainMenuController& menu) {
  dock.Add<SideButton>("zones", "menu/globe", Tr("menu_zones"), [&menu] { menu.OnClickZoneBtn(); });
  dock.Add<ShopBtn>();
  dock.Add<PiggyBankBtnController>().harvestCheckDue.Connect(
      menu, [] { FindOnStage<OrangeHarvestEventController>()->CheckClaimRewardPreCountLevel(); });
  dock.Add<FreeRubyVideoRewards>();
}

// For testers: tickets for the pass, and a map without buttons for the rest of the visit.
void AddTesterButtons(Dock& dock) {
  constexpr int kTestTickets = 5;
  if (!DataController::Instance().IsTestUser()) return;
  dock.Add<SideButton>("cheat_tickets", "icons/ticket", "+" + std::to_string(kTestTickets),
                       [] { event_pass::kTickets.Set(event_pass::kTickets.Get() + kTestTickets); });
  dock.Add<SideButton>("hide_buttons", "icons/map", Text(), [] {
    for (Dock* shown : FindAllOnStage<Dock>()) shown->clip = Rect{};
  });
}

// In the top corners, beside the balances: the player's picture, and the tray with the settings.
void AddCorners(Node& root) { root.Add<SandwichPanelController>(); }

}  // namespace

void AddMenuButtons(MainMenuController& menu) {
  AddOffers(menu.DockAt(Dock::Place::Left));
  AddEvents(menu.DockAt(Dock::Place::Right));
  AddGoals(menu.DockAt(Dock::Place::BottomLeft));
  AddTesterButtons(menu.DockAt(Dock::Place::BottomLeft));
  AddPlaces(menu.DockAt(Dock::Place::BottomRight), menu);
  AddCorners(*menu.Parent());
}

}  // namespace dravola
