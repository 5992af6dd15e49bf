/*
 * Exercises the main menu around its map: collecting wins, the chain of pop-ups, locked
 * restaurants, moving between zones, and the back key. Tests set progress in the shared player
 * record, launch or arrive at the menu, then check rewards, scene and pop-up stack. Zone rules,
 * islands and the dock are also tested by themselves, called directly or placed in a scene without
 * the menu. Progress has to be in place before the menu is entered, because arrival is what
 * collects a win and picks the zone.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/scene/stage.h"
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/scenes/scene_controller.h"
#include "game/foundation/scenes/scene_names.h"
#include "game/guidance/hints/hint_ids.h"
#include "game/menu/extras/no_ads_panel_controller.h"
#include "game/menu/main_menu_controller.h"
#include "game/menu/map/restaurant_collection.h"
#include "game/menu/zones/island_panel_controller.h"
#include "game/menu/zones/zone_introduction.h"
#include "game/menu/zones/zones.h"
#include "game/online/adverts/house/house_advert_views.h"
#include "game/online/cloud/account_alert.h"
#include "game/online/cloud/clear_all_data_controller.h"
#include "game/shop/gifts/free_coin_panel_controller.h"
#include "platform/settings.h"
#include "support/menu_test.h"

namespace dravola {
namespace {

class MainMenu : public MenuTest {
 protected:
  static DataController& Data() { return DataController::Instance(); }
  static MainMenuController& Menu() { return MainMenuController::Instance(); }

  // The short wait comes first so that a switch just asked for can begin. Going from the menu to
  // the menu of another zone, the scene's name matches from the outset, and without the wait this
  // would succeed before anything had moved.
  bool Reaches(const std::string& scene) {
    game->Wait(0.3);
    return game->WaitUntil([&] { return game->Scene() == scene && !SceneController::Instance().IsSwitching(); }, 5);
  }

  void LaunchInFirstZone(LevelId reached) {
    PreparePlayer(reached);
    // Without a stored zone the game settles on one by progress: a player who has reached 6-40
    // would open in zone 1.
    Settings::Instance().SetInt(zones::kZoneIndexKey, 0);
    EnterMenu();
  }
};

TEST_F(MainMenu, AWinIsCollectedOnceHoweverOftenTheMenuIsReloaded) {
  PreparePlayer({1, 2});
  // Taken before the arrival, as the win's gold is added to it there.
  const int gold = Data().Gold();
  const int xp = LevelDataController::Instance().GetLevelData(1, 3).GetRewardExperience();
  ArriveWithWin({1, 3}, 70);
  // At once, while the win is still known.
  Menu().OnClickZoneBtn();
  ASSERT_TRUE(Reaches(scene::kZones));
  game->Back();
  game->Back();
  ASSERT_TRUE(Reaches(scene::kMainMenu));
  // Gives the reloaded menu time to collect the win a second time, if it were going to.
  game->Wait(4);

  // The reward must have been saved as well as shown. After the kill the record holds the 70 gold
  // and the level's experience exactly once.
  game->Restart(Driver::Exit::Kill);
  LoadPlayer();
  EXPECT_EQ(Data().GetLevelState(1, 3), 1);
  EXPECT_EQ(Data().Gold(), gold + 70);
  EXPECT_EQ(Data().Experience(), xp);
}

TEST_F(MainMenu, ALevelUpComesBeforeTheChainAndPaysOnceByButtonOrBackKey) {
  for (const bool byBackKey : {false, true}) {
    PreparePlayer({1, 2});
    // Stops one point short of the next level, so that the win's own experience tips it over. With
    // 100 needed and 30 held, it adds 69.
    Data().AddExperience(Data().GetLevelUpExperience() - Data().GetRemainExperience() - 1);
    const int rubies = Data().Ruby();
    ArriveWithWin({1, 3});
    ASSERT_EQ(Stack(), std::vector{UIType::LevelUpPanel});

    byBackKey ? game->Back() : game->Tap("level_up/claim");
    // The claim closes to further taps at once, so a quick second one cannot pay the three rubies
    // again.
    EXPECT_FALSE(game->CanTap("level_up/claim"));
    game->Wait(1.5);
    EXPECT_EQ(Data().Ruby(), rubies + 3);
    // The level panel, which belongs to the chain after a win, appears once the level-up has been
    // dealt with.
    EXPECT_EQ(Stack(), std::vector{UIType::SelectLevelPanel});
  }
}

TEST_F(MainMenu, AnEventWinPaysNothingAndALossOpensTheUpgrades) {
  PreparePlayer({1, 3});
  const int gold = Data().Gold();
  LevelDataController& levels = LevelDataController::Instance();
  // Puts an event level in the place of the last win, together with collected gold that the menu
  // must not pay out.
  levels.lastestPassedLevel = levels.GetEventLevelData(51, 1);
  levels.collectedGold = 50;
  Arrive();
  EXPECT_EQ(Data().Gold(), gold);
  EXPECT_TRUE(Stack().empty());

  // No win is set before this second arrival, so it counts as coming back from a loss and opens
  // the panel on a tab other than the levels.
  Arrive();
  const auto* panel = FindOpenPopup<DetailPanelController>();
  ASSERT_NE(panel, nullptr);
  EXPECT_NE(panel->ShownTab(), DetailTab::Levels);
}

TEST_F(MainMenu, TapsWaitForTheCollectionAndWorkAfterIt) {
  LaunchMenu();
  // Stands in for a reward that is still being collected. Until it is cleared, taps on the zone
  // button and on a restaurant do nothing.
  Menu().isRewarding = true;
  Press("zones");
  Press("restaurant_1");
  EXPECT_EQ(game->Scene(), scene::kMainMenu);
  EXPECT_TRUE(Stack().empty());

  Menu().isRewarding = false;
  game->Back();
  EXPECT_EQ(Stack(), std::vector{UIType::ForceQuit});
  // The second press closes the quit question that the first one opened, which leaves the zone
  // button free to press.
  game->Back();
  Press("zones");
  EXPECT_TRUE(Reaches(scene::kZones));
}

TEST_F(MainMenu, ALockedRestaurantTellsItsKeysAndLeadsToTheLatestOpenOne) {
  LaunchMenu({2, 25});
  Press("restaurant_3");
  // 15 keys from the first restaurant and 25 from the second make 40 of the 45 wanted.
  EXPECT_TRUE(Shows("You have 40/45 keys."));
  game->Back();
  game->Wait(0.5);
  EXPECT_TRUE(Stack().empty());

  // Moves the player's place away from the latest open restaurant, so that the find button has to
  // bring it back to 2.
  Data().currentChapter = 1;
  Press("restaurant_3");
  game->Wait(0.5);
  Press("locked_restaurant/find");
  EXPECT_EQ(Stack(), std::vector{UIType::SelectLevelPanel});
  EXPECT_EQ(Data().currentChapter, 2);
}

TEST_F(MainMenu, CompletingARestaurantPaysAndCompletingAZoneLeadsToTheNext) {
  LaunchInFirstZone({6, 40});
  // These two hints are made unseen again, as the way to the next zone at the end of the test goes
  // through a hint.
  std::erase(Data().GetTutorialData(), hint_id::kSwitchZone[0]);
  std::erase(Data().GetTutorialData(), hint_id::kSecondZone);
  const int rubies = Data().Ruby();
  // Both rewards name the default placement; only the zone's offers its video, which counts against it.
  const auto videoOffers = [] { return std::ranges::count(Events("ads_show"), R"({"source":"default"})"); };

  // Restaurant 3 lies inside the zone, so its reward offers no doubling by video. Restaurant 6
  // ends the zone, and its reward does.
  Data().currentChapter = 3;
  Menu().UnlockResAndCollectReward();
  ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("reward/claim"); }, 5));
  EXPECT_FALSE(game->CanTap("reward/double"));
  Press("claim");
  EXPECT_TRUE(Data().HasRestaurantRewarded(3));
  EXPECT_EQ(Data().Ruby(), rubies + 40);
  EXPECT_EQ(Stack(), std::vector{UIType::RatePanel});
  game->Back();
  EXPECT_EQ(videoOffers(), 0);

  Data().currentChapter = 6;
  Menu().UnlockResAndCollectReward();
  ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("reward/double"); }, 5));
  game->Wait(0.5);  // analytics reports go out a moment later
  EXPECT_EQ(videoOffers(), 1);
  Press("claim");
  // Counted from the start of the test: 40 for restaurant 3 and 10 more for this one.
  EXPECT_EQ(Data().Ruby(), rubies + 50);
  Press("hint/target");
  game->Tap("next_zone/go");
  ASSERT_TRUE(Reaches(scene::kMainMenu));
  EXPECT_EQ(Menu().Map().Zone(), 1);
  EXPECT_TRUE(Shows("Welcome to"));
}

TEST_F(MainMenu, TheZoneAndTheSignpostFollowTheKeys) {
  struct Case {
    LevelId reached;
    int defaultZone;
    std::optional<int> offeredFromFirst, offeredFromSecond;
  };
  PreparePlayer();
  // The cases share one player record, so they run in order of rising progress. An empty offer
  // means that no zone is pointed out: at 6-39 the game already settles on zone 1, but the
  // signpost in the first zone waits for the win of 6-40.
  for (const Case& c : {Case{{4, 40}, 0, {}, {}}, {{6, 39}, 1, {}, {}}, {{6, 40}, 1, 1, {}}, {{10, 30}, 2, 2, 2}}) {
    WinUpTo(c.reached);
    // A stored zone would be kept, so it is removed to let progress alone decide.
    Settings::Instance().DeleteKey(zones::kZoneIndexKey);
    EXPECT_EQ(zones::Settle(), c.defaultZone) << c.reached.chapter;
    EXPECT_EQ(zones::OfferedFrom(0), c.offeredFromFirst) << c.reached.chapter;
    EXPECT_EQ(zones::OfferedFrom(1), c.offeredFromSecond) << c.reached.chapter;
  }
}

// The pass's and the harvest's "go" buttons: the restaurant before the next to unlock, or that next one when it ends
// a zone, and never past the zone's last.
TEST_F(MainMenu, TheGoButtonsLeadBeforeTheNextRestaurantOrToTheOneThatEndsAZone) {
  struct Case {
    LevelId reached;
    int next;
    std::array<int, zones::kCount> goTo;  // in each zone
  };
  PreparePlayer();
  // At 2-25 the next to unlock is 3, so the buttons lead to 2. At 5-39 it is 6, the end of a zone,
  // and they lead to 6 itself. At 6-40 it is 8, which gives 7, but in the first zone the answer
  // stops at 6.
  for (const Case& c : {Case{{2, 25}, 3, {2, 2, 2}},
                        {{5, 39}, 6, {6, 6, 6}},
                        {{6, 40}, 8, {6, 7, 7}},
                        {{9, 29}, 10, {6, 10, 10}},
                        {{9, 30}, 11, {6, 10, 10}}}) {
    WinUpTo(c.reached);
    ASSERT_EQ(zones::NextRestaurantToUnlock(), c.next) << c.reached.chapter << "-" << c.reached.level;
    for (int zone = 0; zone < zones::kCount; ++zone) {
      EXPECT_EQ(zones::RestaurantToGoTo(zone), c.goTo[zone]) << c.next << " in zone " << zone;
    }
  }
  FinishGame();
  EXPECT_EQ(zones::RestaurantToGoTo(2), 13);

  // From the menu, a locked one opens its unlock pop-up.
  options.dataFolder = scratch / "another";
  PreparePlayer({5, 39});
  Settings::Instance().SetInt(zones::kZoneIndexKey, 0);
  EnterMenu();
  Menu().OnOpenMaxResInZone();
  game->Wait(1);
  EXPECT_EQ(Stack(), std::vector{UIType::RestaurantUnlockPanel});
  EXPECT_TRUE(Shows("You have 164/165 keys."));
}

// The maps say which restaurants each zone holds, so a new restaurant needs no code.
TEST_F(MainMenu, AZoneHoldsWhatItsMapPlaces) {
  // A first launch makes the shipped map readable. The changed copy is handed over as an extra
  // asset, and it takes effect with the second launch.
  LaunchEmpty();
  EXPECT_EQ(zones::LastRestaurant(), 14);
  std::string zone2 = *Assets::Instance().Read("maps/zone2.json");
  // Finds the first brace after the restaurants key and puts the new entry in front of it, so the
  // map must already hold at least one restaurant. Although 15 now comes first in the list, the
  // zone still begins at 11.
  zone2.insert(zone2.find('{', zone2.find("\"restaurants\"")), R"({"id": 15, "at": [0, 0]}, )");
  options.extraAssets["maps/zone2.json"] = zone2;
  LaunchEmpty();
  EXPECT_EQ(zones::All()[2].firstRestaurant, 11);
  EXPECT_EQ(zones::LastRestaurant(), 15);
  EXPECT_EQ(zones::All()[1].lastRestaurant, 10);
}

TEST_F(MainMenu, OnlyAnIslandThatIsBuiltAndUnlockedCanBeEntered) {
  LaunchInFirstZone({6, 40});
  Press("zones");
  ASSERT_TRUE(Reaches(scene::kZones));
  // Neither island may be entered even when pressed twice, so the scene must still be the zone map
  // after each.
  for (const char* shut : {"island_3", "island_2"}) {
    Press(shut);
    Press(shut);
    game->Wait(1);
    ASSERT_EQ(game->Scene(), scene::kZones) << shut;
  }
  Press("island_1");
  Press("island_1");
  ASSERT_TRUE(Reaches(scene::kMainMenu));
  // Restaurant 7 is the first of the second zone, which shows that the island led there and not
  // back to the first.
  EXPECT_TRUE(game->CanTap("restaurant_7"));
  EXPECT_EQ(Data().currentChapter, 0);
}

// The key count stays on an island until the player has more keys than it wants: with just enough, it shows the count
// and the open look.
TEST_F(MainMenu, AnIslandShowsItsKeysUntilThereAreMoreThanItWants) {
  struct Case {
    LevelId reached;
    const char* count;  // empty for none
    bool looksOpen;
  };
  PreparePlayer();
  // One key too few, exactly enough, and one more than enough. The middle case is the telling one:
  // the count is still shown, but lock and grey are gone.
  for (const Case& c : {Case{{6, 39}, "204/205", false}, {{6, 40}, "205/205", true}, {{7, 1}, "", true}}) {
    WinUpTo(c.reached);
    auto& island = ActiveScene().Add<IslandElement>(1, [] {});
    game->Step();
    const auto pictures = island.FindAll<Image>();
    const auto shows = [&pictures](std::string_view name) {
      return std::ranges::any_of(pictures, [name](const Image* image) { return image->PictureName() == name; });
    };
    SCOPED_TRACE(c.reached.level);
    EXPECT_EQ(Shows("/205"), *c.count != '\0');
    if (*c.count != '\0') {
      EXPECT_TRUE(Shows(c.count));
    }
    EXPECT_EQ(shows("icons/lock"), !c.looksOpen);
    // The closed look is made of two parts, the lock picture and a greyed image, and both must
    // change together.
    EXPECT_EQ(std::ranges::any_of(pictures, [](const Image* image) { return image->grey; }), !c.looksOpen);
    // The old island has to be gone before the next case, or its text would be found by the search
    // for the key count.
    island.Destroy();
    game->Step();
  }
}

TEST_F(MainMenu, ADockSkipsHiddenButtonsAndKeepsACrowdOnScreen) {
  Dock& dock = LaunchEmpty().Add<Dock>(Dock::Place::Left);
  std::vector<Node*> buttons;
  for (int i = 0; i < 7; ++i) buttons.push_back(&dock.Add().Add<SideButton>("offer", "icons/gift", "", [] {}));
  buttons[0]->SetActive(false);
  game->Step();

  // The hidden first button takes up no room, so the second stands exactly where it would have
  // stood.
  EXPECT_EQ(buttons[1]->WorldPosition(), buttons[0]->WorldPosition());
  // With six buttons shown, the last must remain wide enough to tap, must not overlap the one
  // before it, and must end at least a button's height short of the edge of the visible area.
  EXPECT_GE(buttons[6]->WorldTapArea().Size().x, 90);
  EXPECT_GE(buttons[6]->WorldTapArea().min.y, buttons[5]->WorldTapArea().max.y);
  EXPECT_LT(buttons[6]->WorldTapArea().max.y, VisibleArea().max.y - SideButton::kSize.y);
}

// The pop-ups that open off the usual paths: by the back key each closes, or stays while it must, and the menu's
// quit question never opens beneath one.
TEST_F(MainMenu, EveryPopupIsOnTheBackStack) {
  struct Way {
    const char* name;
    std::function<void()> open;
    double closesAfter = 0;  // seconds in which the back key does nothing
  };
  const AdsElement image{"5", "", "wide.png", "", ""};
  const AdsElement video{"7", "", "wide.mp4", "", ""};
  // The name is that of the node looked for on stage. These pop-ups share the type none, so the
  // stack can tell that one is open but not which.
  const Way ways[]{
      {"account_choice", [] { AccountAlert::Spawn(Data().GetGameData(), Data().GetGameData()); }},
      {"house_advert", [&] { ShowPopup<ZarnInterstitialAds>(image, nullptr); }},
      {"house_advert", [&] { ShowPopup<ZarnVideoAds>(video, nullptr, nullptr); }, 7},
      {"zone_introduction", [] { ShowPopup<ZoneIntroduction>(1); }},
      {"delete_account", [] { ShowPopup<ClearAllDataController>(); }},
  };
  LaunchMenu();
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    way.open();
    game->Wait(0.5);
    EXPECT_EQ(Stack(), std::vector{UIType::none});
    // The house video refuses the back key at first. It is tried after half a second and must
    // change nothing; after seven more seconds the same key closes it.
    if (way.closesAfter > 0) {
      game->Back();
      game->Wait(0.5);
      EXPECT_NE(FindOnStage<Node>(way.name), nullptr) << "it closed early";
      game->Wait(way.closesAfter);
    }
    game->Back();
    game->Wait(0.5);
    EXPECT_EQ(FindOnStage<Node>(way.name), nullptr);
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(Shows("Leaving already?"));
  }
  // A pop-up that stops or slows time has to restore it when it closes.
  EXPECT_EQ(Time::Scale(), 1);
}

// A copy that comes while the first shows is not opened, and was never seen: it is not counted as an offer of a
// video.
TEST_F(MainMenu, AnOfferThatIsNotOpenedOverItsTwinIsNotCountedAsShown) {
  struct Way {
    const char* placement;
    std::function<void()> open;
  };
  const Way ways[]{
      {"menurewardcoin", [] { ShowPopup<FreeCoinPanelController>(Gift::Gold, 100); }},
      {"no_interstitial", [] { ShowPopup<NoAdsPanelController>(); }},
  };
  LaunchMenu();
  for (const Way& way : ways) {
    SCOPED_TRACE(way.placement);
    const auto offers = [&way] {
      // The doubled braces are how fmt writes a single one, so the text becomes
      // {"source":"no_interstitial"} for the second case.
      return std::ranges::count(Events("ads_show"), fmt::format(R"({{"source":"{}"}})", way.placement));
    };
    // Events add up over the whole test, so the check compares against the count from before the
    // first copy opened.
    const auto before = offers();
    way.open();
    game->Wait(1);
    // The second copy comes while the first still shows. One pop-up on stage and one more offer in
    // the log prove that it was neither opened nor counted, and a single back key then empties the
    // stack.
    way.open();
    game->Wait(0.5);
    EXPECT_EQ(FindAllOnStage<Popup>().size(), 1U);
    EXPECT_EQ(offers(), before + 1);
    game->Back();
    game->Wait(0.5);
    EXPECT_TRUE(Stack().empty());
  }
}

}  // namespace
}  // namespace dravola
