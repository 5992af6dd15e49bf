// The verb `gallery`: a picture of every kitchen, screen and pop-up, in one language and one window shape, and a
// list of what they could not show: texts that overflow their place, and missing texts, glyphs and pictures.

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "app/game.h"
#include "balance/shipped.h"
#include "driver/commands.h"
#include "driver/driver.h"
#include "driver/progress.h"
#include "driver/scratch_folder.h"
#include "engine/core/assets.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "game/dining/level_tally.h"
#include "game/events/christmas/christmas_event_controller.h"
#include "game/events/event_guide.h"
#include "game/events/harvest/harvest_run.h"
#include "game/events/harvest/orange_harvest_panel_controller.h"
#include "game/events/pass/event_pass_panel_controller.h"
#include "game/events/pass/gold_pass_panel_controller.h"
#include "game/events/pass/pass_season.h"
#include "game/foundation/catalogue/item_type.h"
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/player/player_classify_controller.h"
#include "game/foundation/scenes/scene_names.h"
#include "game/foundation/tool_helper.h"
#include "game/foundation/ui_controller.h"
#include "game/goals/quest_controller.h"
#include "game/level/boosters/game_play_buy_item_panel_controller.h"
#include "game/level/boosters/game_play_buy_ruby.h"
#include "game/level/game_controller.h"
#include "game/level/panels/quit_panel_controller.h"
#include "game/level/rescue/end_game_item_panel.h"
#include "game/menu/account/log_out_controller.h"
#include "game/menu/account/login_panel_controller.h"
#include "game/menu/daily/daily_reward_controller.h"
#include "game/menu/event_restaurants/event_level_selector_controller.h"
#include "game/menu/event_restaurants/event_restaurant.h"
#include "game/menu/event_restaurants/event_reward_intro_controller.h"
#include "game/menu/extras/gift_code_panel_controller.h"
#include "game/menu/extras/no_ads_panel_controller.h"
#include "game/menu/extras/subcribe_panel_controller.h"
#include "game/menu/feedback/feedback_controller.h"
#include "game/menu/feedback/rate_us_controller.h"
#include "game/menu/feedback/update_version_panel.h"
#include "game/menu/goals/achivement_panel.h"
#include "game/menu/goals/quest_panel_controller.h"
#include "game/menu/level_up_panel_controller.h"
#include "game/menu/levels/detail/free_boost_panel_controller.h"
#include "game/menu/levels/detail/level_select_helper.h"
#include "game/menu/levels/level_map.h"
#include "game/menu/levels/map/key_panel_controller.h"
#include "game/menu/main_menu_controller.h"
#include "game/menu/map/restaurant_unlock_panel.h"
#include "game/menu/menu_arrival.h"
#include "game/menu/restaurant/detail_panel_controller.h"
#include "game/menu/settings/languages_panel.h"
#include "game/menu/settings/setting_panel_controller.h"
#include "game/menu/truck/ice_cream_panel_controller.h"
#include "game/menu/truck/ice_cream_upgrade_panel.h"
#include "game/menu/zones/zone_introduction.h"
#include "game/menu/zones/zone_unlock_panel_controller.h"
#include "game/menu/zones/zones.h"
#include "game/online/adverts/ads_controller.h"
#include "game/online/adverts/house/campaigns.h"
#include "game/online/adverts/house/house_advert_views.h"
#include "game/online/cloud/account_alert.h"
#include "game/online/cloud/clear_all_data_controller.h"
#include "game/online/no_internet_panel.h"
#include "game/shop/gifts/free_coin_panel_controller.h"
#include "game/shop/holidays/holiday_pack_panel_controller.h"
#include "game/shop/piggy/piggy_bank_panel_controller.h"
#include "game/shop/sales/packs_logic_controller.h"
#include "game/shop/sales/starter_pack_controller.h"
#include "game/shop/stalls/shop_controller.h"
#include "game/shop/stalls/shop_stock.h"
#include "game/shop/upgrade_with_ruby_panel.h"
#include "game/startup/gdpr_popup.h"
#include "game/ui/item_message_panel.h"
#include "game/wallet/energy_panel_controller.h"
#include "game/wallet/reward_panel_controller.h"
#include "hosts/standins/sign_in_sheet.h"
#include "hosts/standins/stand_in_sheet.h"
#include "hosts/standins/tip_card.h"
#include "platform/consent.h"
#include "platform/device_clock.h"
#include "platform/files.h"
#include "platform/store.h"
#include "playtest/jobs.h"
#include "playtest/verbs.h"

namespace dravola {
namespace {

// Long enough for a pop-up's "Appear" and for a kitchen to fill up.
constexpr double kSettleSeconds = 1.2;
constexpr double kBusySeconds = 30;
constexpr std::array kEventRestaurants{51, 52};

struct GalleryOptions {
  std::string folder;
  std::string language = "EN";
  std::string size = "1280x720";
};

// Takes the pictures of one walk and notes what they could not show.
class Camera {
 public:
  Camera(Driver& game, std::string folder) : game(game), folder(std::move(folder)) {}

  void Shoot(const std::string& name, double settleSeconds = kSettleSeconds) {
    game.Wait(settleSeconds);
    game.Shot(fmt::format("{}/{}.png", folder, name));
    ++shots;
    for (const Driver::ShownText& text : game.Texts()) {
      if (text.overflow) overflows.push_back(fmt::format("{}: {}", name, text.text));
    }
  }

  std::string Answer() const {
    Json missing = Json::array();
    for (const std::string& thing : Assets::Instance().Missing()) {
      // Sounds are heard, not seen; the sound check has them.
      if (!thing.starts_with("sound ") && !thing.starts_with("tune ")) missing.push_back(thing);
    }
    return DumpJson({{"shots", shots}, {"overflows", overflows}, {"missing", missing}});
  }

  Driver& game;

 private:
  std::string folder;
  int shots = 0;
  std::vector<std::string> overflows;
};

void Do(Driver& game, const std::string& command) {
  const Json reply = ParseJson(RunCommand(game, command), "the driver");
  if (!reply.value("ok", false)) throw DriverError(command + ": " + reply.value("error", std::string()));
}

void WaitForTitle(Driver& game) {
  if (!game.WaitUntil([&game] { return game.CanTap("play"); }, 20)) throw DriverError("no title screen");
}

// A player who has come this far, with the hints of the menu behind them.
void PreparePlayer(Driver& game, LevelId reached) {
  WaitForTitle(game);
  LoadPlayer();
  WinUpTo(reached);
  SeeMenuHints();
}

void EnterMenu(Driver& game) {
  Scenes::Instance().Load(scene::kMainMenu);
  game.Step();
  if (auto* arrival = FindOnStage<MenuArrival>()) arrival->Destroy();
  MainMenuController::Instance().isRewarding = false;
  game.Wait(1);
}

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
  while (UIController::Instance().GetCurrentUi() != UIType::none && UIController::Instance().CanBack()) {
    const UIType top = UIController::Instance().GetCurrentUi();
    game.Back();
    game.Wait(0.6);
    if (UIController::Instance().GetCurrentUi() == top) break;
  }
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

// A pop-up of the menu, opened over the map as its button would open it.
struct Exhibit {
  const char* name;
  std::function<Popup&(Driver&)> open;
};

template <class Panel, class... Args>
std::function<Popup&(Driver&)> Opens(Args... args) {
  return [=](Driver&) -> Popup& { return ShowPopup<Panel>(args...); };
}

// A panel that stands over the level map of the restaurant's panel, as the map's Play opens it.
template <class Panel>
std::function<Popup&(Driver&)> OverLevelMap() {
  return [](Driver& game) -> Popup& {
    ShowPopup<DetailPanelController>(DetailTab::Levels);
    game.Wait(1);
    return ShowPopup<Panel>(*FindOnStage<LevelMap>());
  };
}

template <class Panel>
Popup& Opened(Driver& game) {
  game.Step();
  if (Panel* panel = FindOpenPopup<Panel>()) return *panel;
  throw DriverError("the pop-up did not open");
}

// An event's panel explains its rules behind its info button.
Popup& PressInfo(Driver& game, Popup& eventPanel) {
  game.Wait(1);
  for (Button* button : eventPanel.FindAll<Button>()) {
    if (button->name == "info") button->action();
  }
  return Opened<EventRulesPanel>(game);
}

// The creative of a house advert: a picture of one of our own kitchens, kept where a downloaded one would be.
AdsElement HouseCreative() {
  const std::string name = "gallery_creative.png";
  Files::Instance().Write(name, Assets::Instance().Read("art/loading/picture_5.png").value_or(""));
  AdsElement creative;
  creative.type = std::to_string(static_cast<int>(CreativeType::LandscapeImage));
  creative.name = name;
  return creative;
}

// Another device's record of the same player, further on, for the choice between the two.
GameData CloudRecord() {
  GameData remote = DataController::Instance().GetGameData();
  remote.xp += 4000;
  remote.gold += 12000;
  remote.ruby += 85;
  return remote;
}

std::vector<Exhibit> MenuExhibits() {
  std::vector<Exhibit> exhibits{
      {"levels", Opens<DetailPanelController>(DetailTab::Levels)},
      {"level_helper_upgrade", OverLevelMap<UpgradeHelperController>()},
      {"level_helper_booster", OverLevelMap<ItemHelperController>()},
      {"free_booster", Opens<FreeBoostPanelController>(std::function<void()>{})},
      {"machines", Opens<DetailPanelController>(DetailTab::Machines)},
      {"ingredients", Opens<DetailPanelController>(DetailTab::Ingredients)},
      {"settings", Opens<SettingPanelController>()},
      {"languages", Opens<LanguagesPanel>()},
      {"shop_packages", [](Driver&) -> Popup& { return ShopController::OpenShopPanel(ShopTab::Packages); }},
      {"shop_boosters", [](Driver&) -> Popup& { return ShopController::OpenShopPanel(ShopTab::Boosters); }},
      {"shop_rubies", [](Driver&) -> Popup& { return ShopController::OpenShopPanel(ShopTab::Rubies); }},
      {"energy", Opens<EnergyPanelController>(std::function<void()>{})},
      {"daily_reward", Opens<DailyRewardController>()},
      {"quests", Opens<QuestPanelController>()},
      {"quests_chest",
       [](Driver& game) -> Popup& {
         for (Quest* quest : QuestController::Instance().ActiveQuests()) {
           quest->count = quest->rewardThreshold;
           quest->isClaimed = true;
         }
         ShowPopup<QuestPanelController>();
         game.Wait(1);
         game.Tap("chest");
         game.Wait(0.2);
         return *FindOpenPopup<RewardPanelController>();
       }},
      {"achievements", Opens<AchivementPanel>()},
      {"ice_cream", Opens<IceCreamPanelController>()},
      {"ice_cream_upgrade", Opens<IceCreamUpgradePanel>()},
      {"reward", Opens<RewardPanelController>(Reward{.gold = 250, .rubies = 10, .energyMinutes = 30}, std::string(),
                                              RewardPanelController::Callback{})},
      {"level_up", Opens<LevelUpPanelController>(12, 20)},
      {"keys", Opens<KeyPanelController>(17, 30, std::function<void()>{})},
      {"locked_restaurant", Opens<RestaurantUnlockPanel>(12)},
      {"next_zone", Opens<ZoneUnlockPanelController>(0)},
      {"login", Opens<LoginPanelController>()},
      {"signed_in", Opens<LogOutController>(true)},
      {"signed_out", Opens<LogOutController>(false)},
      {"delete_account", Opens<ClearAllDataController>()},
      {"gift_code", Opens<GiftCodePanelController>()},
      {"newsletter", Opens<SubcribePanelController>()},
      {"no_ads", Opens<NoAdsPanelController>()},
      {"rate", Opens<RateUsController>()},
      {"feedback", Opens<FeedbackController>()},
      {"update", Opens<UpdateVersionPanel>(false)},
      {"update_required", Opens<UpdateVersionPanel>(true)},
      {"quit", Opens<QuitPanelController>()},
      {"free_gold", Opens<FreeCoinPanelController>(Gift::Gold, 300)},
      {"free_rubies", Opens<FreeCoinPanelController>(Gift::Rubies, 5)},
      {"account_choice",
       [](Driver&) -> Popup& { return AccountAlert::Spawn(DataController::Instance().GetGameData(), CloudRecord()); }},
      {"house_advert", [](Driver&) -> Popup& { return ShowPopup<ZarnInterstitialAds>(HouseCreative(), [] {}); }},
      {"stand_in_advert", [](Driver&) -> Popup& { return StandInSheet::Show<TipCard>(0, true); }},
      {"stand_in_sign_in", [](Driver&) -> Popup& { return StandInSheet::Show<SignInSheet>(); }},
      {"stand_in_purchase",
       [](Driver& game) -> Popup& {
         Store::Instance().Buy(RubyPacksOnSale().front().ProductOnSale());
         return Opened<StandInSheet>(game);
       }},
      {"consent", Opens<GDPRPopup>()},
      {"stand_in_consent",
       [](Driver& game) -> Popup& {
         // As on a device in the European Economic Area, where the form is due.
         Consent::Instance().UpdateInformation({.debugEeaGeography = true}, [](const auto&) {});
         game.Wait(0.2);
         Consent::Instance().ShowFormIfRequired([](const auto&) {});
         return Opened<StandInSheet>(game);
       }},
      {"no_internet", Opens<NoInternetPanel>()},
      {"message", [](Driver&) -> Popup& { return ItemMessagePanel::Show(Tr("no_internet_title")); }},
      {"top_up", Opens<UpgradeWithRubyPanel>(900, std::function<void()>{}, std::string())},
      {"piggy_bank", Opens<PiggyBankPanelController>(true)},
      {"starter_pack", Opens<StarterPackPanelController>()},
      {"sale_pack", Opens<PackPanelController>(SalePack::FirstOf(1))},
      {"pass",
       [](Driver&) -> Popup& {
         event_pass::StartSeason();
         event_pass::Join();
         return ShowPopup<EventPassPanelController>();
       }},
      {"gold_pass",
       [](Driver&) -> Popup& {
         event_pass::StartSeason();
         return ShowPopup<GoldPassPanelController>();
       }},
      {"harvest",
       [](Driver&) -> Popup& {
         harvest::StartRun();
         harvest::Join();
         return ShowPopup<OrangeHarvestPanelController>();
       }},
      {"harvest_rules",
       [](Driver& game) -> Popup& {
         harvest::StartRun();
         harvest::Join();
         return PressInfo(game, ShowPopup<OrangeHarvestPanelController>());
       }},
      {"pass_rules",
       [](Driver& game) -> Popup& {
         event_pass::StartSeason();
         event_pass::Join();
         return PressInfo(game, ShowPopup<EventPassPanelController>());
       }},
      {"christmas", Opens<ChristmasPanel>()},
      {"zone_welcome", Opens<ZoneIntroduction>(1)},
      {"event_restaurant_51", Opens<EventLevelSelectorController>(EventRestaurant::Of(51))},
      {"event_restaurant_52", Opens<EventLevelSelectorController>(EventRestaurant::Of(52))},
      {"event_box_51", Opens<EventRewardIntroController>(EventRestaurant::Of(51), EventBoxReward(5))},
      {"event_box_52", Opens<EventRewardIntroController>(EventRestaurant::Of(52), EventBoxReward(15))},
  };
  return exhibits;
}

void ShowExhibit(Camera& camera, const std::string& name, const std::function<Popup&(Driver&)>& open) {
  Driver& game = camera.game;
  Handle<Popup> panel = open(game);
  game.Step();
  camera.Shoot("menu_" + name);
  if (panel) panel->Close();
  game.Wait(1);
  // Whatever it opened in turn goes too.
  while (UIController::Instance().GetCurrentUi() != UIType::none && UIController::Instance().CanBack()) {
    const UIType top = UIController::Instance().GetCurrentUi();
    game.Back();
    game.Wait(0.6);
    if (UIController::Instance().GetCurrentUi() == top) break;
  }
  // What the back key cannot close, such as an event's first tour, goes as well, so that the next picture is clean.
  for (EventTutorial* tour : FindAllOnStage<EventTutorial>()) tour->Destroy();
  for (Popup* left : FindAllOnStage<Popup>()) {
    if (!left->IsClosing()) left->Close();
  }
  game.Wait(0.6);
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
    ShowExhibit(camera, exhibits[i].name, exhibits[i].open);
  }
}

void WalkHolidays(Camera& camera) {
  Driver& game = camera.game;
  PreparePlayer(game, {3, 10});
  EnterMenu(game);
  for (const Holiday& holiday : Holidays()) {
    // An hour into the holiday's dates, when its panel opens by itself.
    const EventSetting& dates = PlayerClassifyController::Instance().eventData.*holiday.slot;
    game.JumpClock(
        ToolHelper::ToDateTime(dates.timeStart).AddHours(1).SecondsSince(DeviceClock::Instance().LocalNow()));
    holiday.Begin();
    ShowExhibit(camera, fmt::format("holiday_{}", holiday.name),
                [&holiday](Driver&) -> Popup& { return ShowPopup<HolidayPackPanelController>(holiday); });
  }
}

struct Walk {
  std::string name;
  std::function<void(Camera&)> play;
};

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

bool RunGallery(const GalleryOptions& options, int jobs) {
  std::vector<std::string> languages;
  if (options.language == "all") {
    for (const Language& language : kLanguages) languages.emplace_back(language.code);
  } else {
    languages.push_back(options.language);
  }

  const ScratchFolder scratch;
  std::vector<Job> work;
  std::vector<std::string> names;
  for (const std::string& language : languages) {
    const std::string folder = languages.size() == 1 ? options.folder : options.folder + "/" + language;
    std::filesystem::create_directories(folder);
    for (const Walk& walk : Walks()) {
      DriverOptions game;
      game.dataFolder = scratch / fmt::format("{}/{}", language, walk.name);
      std::istringstream size(options.size);
      char by = 0;
      size >> game.windowSize.x >> by >> game.windowSize.y;
      names.push_back(fmt::format("{} {}", language, walk.name));
      work.push_back({names.back(), [game, folder, language, walk] {
                        setenv("LANGUAGE", language.c_str(), 1);
                        Driver driver(game);
                        Camera camera(driver, folder);
                        walk.play(camera);
                        return camera.Answer();
                      }});
    }
  }

  int shots = 0;
  Json overflows = Json::array(), missing = Json::array(), failures = Json::array();
  const std::vector<JobResult> results = RunJobs(work, jobs);
  fmt::print("{:<28}{:>7}{:>11}{:>9}  \n", "walk", "shots", "overflows", "missing");
  for (std::size_t i = 0; i < results.size(); ++i) {
    if (results[i].HasFailed()) {
      fmt::print("{:<28}  failed: {}\n", names[i], results[i].failure);
      failures.push_back(names[i]);
      continue;
    }
    const Json answer = ParseJson(results[i].answer, names[i]);
    fmt::print("{:<28}{:>7}{:>11}{:>9}\n", names[i], answer["shots"].get<int>(), answer["overflows"].size(),
               answer["missing"].size());
    for (const Json& line : answer["overflows"]) fmt::print("    overflow  {}\n", line.get<std::string>());
    for (const Json& line : answer["missing"]) fmt::print("    missing   {}\n", line.get<std::string>());
    shots += answer["shots"].get<int>();
    for (const Json& line : answer["overflows"]) overflows.push_back(names[i] + " " + line.get<std::string>());
    for (const Json& line : answer["missing"]) {
      if (std::ranges::find(missing, line) == missing.end()) missing.push_back(line);
    }
  }
  const Json summary{
      {"shots", shots}, {"overflows", overflows.size()}, {"missing", missing.size()}, {"failed", failures.size()}};
  fmt::print("{}\n", summary.dump());
  return overflows.empty() && missing.empty() && failures.empty();
}

}  // namespace

Verb GalleryVerb(CLI::App& command) {
  const auto options = std::make_shared<GalleryOptions>();
  command.add_option("folder", options->folder, "Where the pictures go")->required()->type_name("DIR");
  command.add_option("--language", options->language, "A language's code, or all")->capture_default_str();
  command.add_option("--size", options->size, "The window")->type_name("WxH")->capture_default_str();
  return [options](int jobs) { return RunGallery(*options, jobs); };
}

}  // namespace dravola
