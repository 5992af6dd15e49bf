#include "game/menu/popup_chain.h"

#include <algorithm>
#include <array>

#include "game/events/christmas/christmas_event_controller.h"
#include "game/events/harvest/orange_harvest_event_controller.h"
#include "game/events/pass/event_pass_controller.h"
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/guidance/hints/hint_ids.h"
#include "game/guidance/hints/menu_hints.h"
#include "game/menu/daily/daily_reward_controller.h"
#include "game/menu/event_restaurants/event_reward_intro_controller.h"
#include "game/menu/goals/quest_menu_controller.h"
#include "game/menu/main_menu_controller.h"
#include "game/menu/map/restaurant_collection.h"
#include "game/menu/map/restaurant_completion.h"
#include "game/menu/truck/ice_cream_controller.h"
#include "game/shop/holidays/holiday_pack_controller.h"
#include "game/shop/piggy/piggy_bank_btn_controller.h"
#include "game/shop/sales/packs_logic_controller.h"
#include "game/shop/sales/starter_pack_controller.h"

namespace dravola {
namespace {

constexpr LevelId kTruckLevel{3, 5};

struct Visit {
  MainMenuController& menu;
  LevelId won;
};

// Each entry answers whether it has taken the turn.

bool CelebrateFullPiggy(const Visit&) { return FindOnStage<PiggyBankBtnController>()->ShowFullPiggyPanelIfDue(); }

bool ShowRestaurantHint(const Visit& visit) {
  RestaurantCollection& map = visit.menu.Map();
  RestaurantButton* first = map.GetRestaurantById(1);
  if (first == nullptr || !TakeHint(hint_id::kFirstRestaurant)) return false;
  map.JumpTo(*first);
  RestaurantTutorial::Spawn(*first);
  return true;
}

// Nothing else is offered after this level.
bool ShowStarterPack(const Visit& visit) {
  if (visit.won != StarterPackController::kOpeningLevel) return false;
  StarterPackController::MakeFirstOffer();
  return true;
}

bool ShowHolidayPack(const Visit& visit) {
  if (!HolidayPackController::IntroduceDueHoliday()) return false;
  visit.menu.isOpenEventPanel = true;
  return true;
}

bool ShowDuePack() {
  FindOnStage<PacksLogicController>()->CheckAndOpenPackPanel();
  return true;
}

// Its panel opens by itself on arrival, and continues the chain when it has gone.
bool WaitForHarvest(const Visit&) { return FindOnStage<OrangeHarvestEventController>()->IsShowing(); }

// Its introduction's tap opens the harvest's panel, so the visit has opened it as far as the chain is concerned.
bool IntroduceHarvest(const Visit& visit) {
  if (!FindOnStage<OrangeHarvestEventController>()->IntroduceIfDue()) return false;
  visit.menu.isOpenEventPanel = true;
  return true;
}
bool IntroducePass(const Visit&) { return FindOnStage<EventPassController>()->IntroduceIfDue(); }

// In its season the Christmas panel opens by itself on the first visit of a run; the daily reward waits for it.
bool WaitForChristmas(const Visit&) { return ChristmasEventController::WillGreet(); }
bool WaitForChristmasGreeting() { return ChristmasEventController::WillGreet(); }

bool ShowDailyReward(const Visit& visit) {
  return visit.menu.lastLevel == DataController::Instance().Level() && DailyRewardController::OpenIfDue();
}

bool IntroduceTruck(const Visit& visit) {
  if (visit.won != kTruckLevel) return false;
  RestaurantCollection& map = visit.menu.Map();
  if (map.TruckStop().Find<IceCreamController>()->ShowHintIfDue()) map.JumpTo(map.TruckStop());
  return true;
}

bool OpenLevelMap(const Visit& visit) {
  if (visit.menu.lastLevel != DataController::Instance().Level() || visit.menu.isOpenEventPanel) return false;
  visit.menu.OpenDetailPanel(DetailTab::Levels);
  return true;
}

// Whether what shows on a step's turn runs the chain again as it goes, or is the last that the chain chooses.
enum class Then { LeadsOn, Ends };

struct Step {
  bool (*show)(const Visit&);
  Then then;
};

constexpr std::array kPopupChain{
    Step{&WaitForHarvest, Then::LeadsOn},  Step{&CelebrateFullPiggy, Then::LeadsOn},
    Step{&ShowRestaurantHint, Then::Ends}, Step{&ShowStarterPack, Then::Ends},
    Step{&ShowHolidayPack, Then::LeadsOn}, Step{&IntroduceHarvest, Then::LeadsOn},
    Step{&IntroducePass, Then::Ends},      Step{&WaitForChristmas, Then::LeadsOn},
    Step{&ShowDailyReward, Then::Ends},    Step{&IntroduceTruck, Then::Ends},
    Step{&OpenLevelMap, Then::Ends},
};

// The last visit ended before it could show what its reward led to: this one begins with it, once the Christmas
// panel that opens by itself has gone.
bool ContinueStoppedVisit(MainMenuController& menu) {
  return !ChristmasEventController::WillGreet() && ShowWhatFollowedAStoppedReward(menu.Map());
}

bool PointAtQuests() { return FindOnStage<QuestMenuController>()->DisplayQuestTutorial(); }

constexpr std::array kWelcomeChain{
    &IntroduceEventRestaurants,        &PointAtQuests, &WaitForChristmasGreeting,
    &DailyRewardController::OpenIfDue, &ShowDuePack,
};

}  // namespace

void ShowNextPopup(MainMenuController& menu, LevelId won) {
  WhenNoPopupIsUp(menu, [&menu, won] {
    menu.isChainDue = false;
    const Visit visit{menu, won};
    const auto* turn = std::ranges::find_if(kPopupChain, [&visit](const Step& step) { return step.show(visit); });
    // The record keeps the win until nothing more is due, so that a game stopped before then goes on with its chain.
    DataController& data = DataController::Instance();
    if (turn == kPopupChain.end() || turn->then == Then::Ends) {
      data.EndChain();
    } else if (menu.isOpenEventPanel) {
      data.NoteEventPanelInChain();
    }
  });
}

void ShowWelcomePopup(MainMenuController& menu) {
  WhenNoPopupIsUp(menu, [&menu] {
    if (!ContinueStoppedVisit(menu)) std::ranges::any_of(kWelcomeChain, [](auto show) { return show(); });
  });
}

void ContinueAfterChristmasGreeting(MainMenuController& menu) {
  if (LevelDataController::Instance().lastestPassedLevel) {
    menu.ContinuePopupChain();
  } else {
    WhenNoPopupIsUp(menu, [&menu] {
      if (!ContinueStoppedVisit(menu)) DailyRewardController::OpenIfDue();
    });
  }
}

bool OfferSalePack() { return PacksLogicController::CanOpenPackPanel() && ShowDuePack(); }

}  // namespace dravola
