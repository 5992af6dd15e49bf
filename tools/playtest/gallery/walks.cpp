#include "playtest/gallery/walks.h"

#include <fmt/format.h>

#include "app/game.h"
#include "balance/shipped.h"
#include "driver/progress.h"
#include "engine/scene/scenes.h"
#include "game/dining/level_tally.h"
#include "game/foundation/catalogue/item_type.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/player/player_classify_controller.h"
#include "game/foundation/scenes/scene_names.h"
#include "game/foundation/tool_helper.h"
#include "game/foundation/ui_controller.h"
#include "game/level/boosters/game_play_buy_item_panel_controller.h"
#include "game/level/boosters/game_play_buy_ruby.h"
#include "game/level/game_controller.h"
#include "game/level/rescue/end_game_item_panel.h"
#include "game/menu/zones/zones.h"
#include "game/online/adverts/ads_controller.h"
#include "game/shop/holidays/holiday_pack_panel_controller.h"
#include "game/shop/stalls/shop_controller.h"
#include "platform/device_clock.h"
#include "playtest/gallery/exhibits.h"

namespace dravola::gallery {
namespace {

// Long enough for a kitchen to fill up.
constexpr double kBusySeconds = 30;
constexpr std::array kEventRestaurants{51, 52};

// The new player's road: splash, title, the loading screen and the first level with its first hint.
void WalkStart(Camera& camera) {
  Driver& game = camera.game;
  camera.Shoot("start_splash");
  WaitForTitle(game);
  camera.Shoot("start_title");
  game.Tap("play");
  camera.Shoot("start_loading", 0.4);
  game.WaitUntil([&game] { return game.Scene() == scene::kFirstLevel; });
  game.Wait(3);
  camera.Shoot("start_first_level");
}

// A kitchen in the middle of a busy shift, at its lowest upgrades and at its highest.
void WalkKitchen(Camera& camera, int chapter) {
  Driver& game = camera.game;
  const bool isEvent = std::ranges::find(kEventRestaurants, chapter) != kEventRestaurants.end();
  WaitForTitle(game);
  LoadPlayer();
  const int levels = DataController::Instance().GetTotalLevelsPerRestaurant(chapter);
  const int level = isEvent ? levels : std::max(1, levels - 1);
  if (!isEvent) WinUpTo({chapter, level - 1});
  if (isEvent) EnterEventWindows(game);
  SeeMenuHints();
  for (const int upgrade : {1, 3}) {
    UpgradeRestaurant(chapter, upgrade);
    EnterLevel({chapter, level});
    game.Step();
    game.WaitUntil([] { return LevelTally::Exists() && LevelTally::Instance().isPlaying; });
    Do(game, fmt::format("autoplay skilled {}", kBusySeconds));
    camera.Shoot(fmt::format("kitchen_{:02}_{}", chapter, upgrade == 1 ? "lowest" : "highest"));
  }
}

// A panel that play can open, shown over the running level, and closed by the back key.
void ShowInLevel(Camera& camera, const std::string& name, const std::function<void()>& open) {
  Driver& game = camera.game;
  open();
  game.Step();
  camera.Shoot(name);
  CloseByBackKey(game);
}

// The panels of a level: pause, win, and the rescue offer and lose panel of a level that runs out of time.
void WalkLevelPanels(Camera& camera) {
  Driver& game = camera.game;
  PreparePlayer(game, {1, 9});
  EnterLevel({1, 10});
  game.Step();
  camera.Shoot("level_goal", 1);
  game.WaitUntil([] { return LevelTally::Exists() && LevelTally::Instance().isPlaying; });
  camera.Shoot("level_play");
  game.Back();
  camera.Shoot("level_pause");
  game.Tap("exit");
  camera.Shoot("level_leave");
  game.Back();
  ShowInLevel(camera, "level_buy_booster", [] { GamePlayBuyItemPanelController::Spawn(ItemType::Double_Coin); });
  ShowInLevel(camera, "level_buy_rubies", [] { GamePlayBuyRuby::Open(); });
  ShowInLevel(camera, "level_shop", [] { ShopGamePlayController::OpenShopPanel(ShopTab::Boosters); });
  FindOnStage<GameController>()->OnClickCompleteLevel();
  game.WaitUntil([] { return UIController::Instance().GetCurrentUi() == UIType::WinGamePanel; });
  camera.Shoot("level_win", 0.6);
  camera.Shoot("level_win_later", 5);

  EnterLevel({1, 10});
  game.Step();
  game.WaitUntil([] { return UIController::Instance().GetCurrentUi() != UIType::none; }, 600);
  camera.Shoot("level_rescue");
  // The idle player's way: the gift is taken, and the offer that follows when time runs out again is declined.
  if (game.WaitUntil([&game] { return game.CanTap("rescue_gift/claim"); }, 3)) game.Tap("rescue_gift/claim");
  if (game.WaitUntil([&game] { return game.CanTap("rescue/close"); }, 120)) {
    camera.Shoot("level_rescue_offer");
    game.Tap("rescue/close");
  }
  game.WaitUntil([] { return UIController::Instance().GetCurrentUi() == UIType::LoseGamePanel; }, 5);
  camera.Shoot("level_lose");

  // With the item in stock and no video left to watch, the offer is to use one.
  DataController::Instance().AddItem(ItemType::Add_Seconds, 2);
  for (int watched = 0; watched < 20 && AdsController::Instance().CanShowAds(EndGameItemPanel::kAdsName); ++watched) {
    AdsController::Instance().OnWatchAdsCompleted(EndGameItemPanel::kAdsName);
  }
  EnterLevel({1, 10});
  game.Step();
  game.WaitUntil([] { return UIController::Instance().GetCurrentUi() == UIType::UseItemPanel; }, 600);
  camera.Shoot("level_rescue_use");
}

// The end panels of an event restaurant's level: won at once, then lost by standing idle.
void WalkEventPanels(Camera& camera) {
  Driver& game = camera.game;
  PreparePlayer(game, {3, 10});
  EnterEventWindows(game);
  const LevelId level{kEventRestaurants.front(), 1};
  EnterLevel(level);
  game.Step();
  game.WaitUntil([] { return LevelTally::Exists() && LevelTally::Instance().isPlaying; });
  FindOnStage<GameController>()->OnClickCompleteLevel();
  game.WaitUntil([] { return UIController::Instance().GetCurrentUi() == UIType::EventWinPanel; });
  camera.Shoot("level_event_win", 2);

  EnterLevel(level);
  game.Step();
  while (game.WaitUntil([] { return UIController::Instance().GetCurrentUi() != UIType::none; }, 600)) {
    if (UIController::Instance().GetCurrentUi() == UIType::EventLosePanel) break;
    for (const char* answer : {"rescue_gift/claim", "rescue/close"}) {
      if (game.CanTap(answer)) game.Tap(answer);
    }
    game.Wait(1);
  }
  camera.Shoot("level_event_lose");
}

// The map of each zone, and every pop-up of the menu.
void WalkMenu(Camera& camera, int first, int count) {
  Driver& game = camera.game;
  PreparePlayer(game, {11, 3});
  game.App().settings.SetInt(zones::kZoneIndexKey, 0);
  EnterMenu(game);
  if (first == 0) {
    for (int zone = 0; zone < zones::kCount; ++zone) {
      game.App().settings.SetInt(zones::kZoneIndexKey, zone);
      EnterMenu(game);
      camera.Shoot(fmt::format("menu_zone_{}", zone));
    }
    Scenes::Instance().Load(scene::kZones);
    game.Step();
    camera.Shoot("menu_islands", 1.5);
    game.App().settings.SetInt(zones::kZoneIndexKey, 0);
    EnterMenu(game);
  }
  const std::vector<Exhibit> exhibits = MenuExhibits();
  for (int i = first; i < std::min<int>(first + count, exhibits.size()); ++i) {
    // Over the menu as it is within the season.
    if (exhibits[i].season) {
      exhibits[i].season(game);
      EnterMenu(game);
    }
    ShowExhibit(camera, exhibits[i].name, exhibits[i].open);
  }
}

void WalkHolidays(Camera& camera) {
  Driver& game = camera.game;
  PreparePlayer(game, {3, 10});
  for (const Holiday& holiday : Holidays()) {
    // An hour into the holiday's dates, when its panel opens by itself, over the menu of that day.
    const EventSetting& dates = PlayerClassifyController::Instance().eventData.*holiday.slot;
    game.JumpClock(
        ToolHelper::ToDateTime(dates.timeStart).AddHours(1).SecondsSince(DeviceClock::Instance().LocalNow()));
    EnterMenu(game);
    holiday.Begin();
    ShowExhibit(camera, fmt::format("holiday_{}", holiday.name),
                [&holiday](Driver&) -> Popup& { return ShowPopup<HolidayPackPanelController>(holiday); });
  }
}

}  // namespace

std::vector<Walk> Walks() {
  std::vector<Walk> walks{{"start", WalkStart},
                          {"level panels", WalkLevelPanels},
                          {"event panels", WalkEventPanels},
                          {"holidays", WalkHolidays}};
  constexpr int kExhibitsPerWalk = 10;
  for (int first = 0; first < static_cast<int>(MenuExhibits().size()); first += kExhibitsPerWalk) {
    walks.push_back({fmt::format("menu {}", first / kExhibitsPerWalk),
                     [first](Camera& camera) { WalkMenu(camera, first, kExhibitsPerWalk); }});
  }
  for (int chapter = 1, last = ShippedLastRestaurant(); chapter <= last; ++chapter) {
    walks.push_back({fmt::format("kitchen {}", chapter), [chapter](Camera& camera) { WalkKitchen(camera, chapter); }});
  }
  for (const int chapter : kEventRestaurants) {
    walks.push_back({fmt::format("kitchen {}", chapter), [chapter](Camera& camera) { WalkKitchen(camera, chapter); }});
  }
  return walks;
}

}  // namespace dravola::gallery
