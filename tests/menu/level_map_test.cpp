/*
 * Plays through a restaurant's level map: which levels, focus and key box it shows, how a level
 * and its boosters are chosen, and how a start leads into the right kitchen. Tests set progress in
 * the player's record, open the panel and press named buttons, then compare the selection, the
 * pop-up stack, the scene and the logged events. The level controller is shared state that carries
 * the selected level, the chosen and free boosters and the last win. Progress therefore has to be
 * set before the panel opens, and a win that was just made has to be noted by hand.
 */
#include <fmt/format.h>

#include "autoplay/auto_player.h"
#include "game/dining/level_tally.h"
#include "game/events/harvest/harvest_run.h"
#include "game/events/harvest/orange_harvest_panel_controller.h"
#include "game/events/pass/event_pass_panel_controller.h"
#include "game/events/pass/pass_season.h"
#include "game/foundation/record/time_stamp.h"
#include "game/level/game_controller.h"
#include "game/menu/event_restaurants/event_level_selector_controller.h"
#include "game/menu/levels/detail/free_boost_panel_controller.h"
#include "game/menu/levels/detail/level_select_helper.h"
#include "game/menu/levels/level_selector_controller.h"
#include "game/menu/levels/level_start.h"
#include "game/menu/restaurant/gold_gift.h"
#include "game/online/adverts/ads_controller.h"
#include "game/shop/upgrade_with_ruby_panel.h"
#include "game/wallet/wallet.h"
#include "platform/settings.h"
#include "support/restaurant_test.h"

namespace dravola {
namespace {

class LevelMapTest : public RestaurantTest {
 protected:
  // Marks a level as won a moment ago without playing it. WinUpTo alone records progress, and the
  // map treats the two differently: a fresh win still has its key to deliver.
  static void JustWon(LevelId level) {
    Levels().lastestPassedLevel = Levels().GetLevelData(level.chapter, level.level);
  }
  // Reads through the current level, so a level must have been selected first, as opening the
  // panel does.
  static int Selected() { return Levels().currentLevel->id; }
};

TEST_F(LevelMapTest, ShowsTheStepThatProgressCallsFor) {
  PreparePlayer({1, 0});
  // The four numbers are compared as one tuple, so a failure shows the whole plan. They are the
  // levels shown, the next level to win, the level in focus and the keys for the box.
  const auto expectPlan = [](int levels, int frontier, int focus, int keys) {
    const MapPlan plan = MapPlan::ForRestaurant(1);
    EXPECT_EQ(std::tuple(plan.levels, plan.frontier, plan.focusLevel, plan.boxKeys),
              std::tuple(levels, frontier, focus, keys));
  };
  expectPlan(5, 1, 1, 0);

  WinUpTo({1, 5});
  expectPlan(10, 6, 6, 5);
  // Straight after the win the map still shows the old step: five levels with 5 in focus, though
  // the frontier is already 6. Once the win is forgotten it shows ten levels.
  JustWon({1, 5});
  expectPlan(5, 6, 5, 5);
  ForgetLastWin();

  // The map stays on 1-6 until its second star has given its key.
  Data().SetLevelState(1, 6, 1);
  expectPlan(10, 7, 6, 5);
  Data().SetLevelState(1, 6, 2);
  expectPlan(10, 7, 7, 6);

  // The frontier moves one past the last win, to 16. The box stays until the restaurant's reward
  // has been recorded, not merely until the levels are won.
  WinUpTo({1, 15});
  EXPECT_EQ(MapPlan::ForRestaurant(1).frontier, 16);
  EXPECT_TRUE(MapPlan::ForRestaurant(1).hasBox);
  Data().SetRestaurantRewarded(1);
  EXPECT_FALSE(MapPlan::ForRestaurant(1).hasBox);
}

TEST_F(LevelMapTest, OpensFromTheZoneMapAndSelectsOnlyOpenLevels) {
  LaunchMenu({1, 2});
  // Full stars leave level 1 open to selection but with nothing to play for, which is why the play
  // button cannot be tapped further down.
  Data().SetLevelState(1, 1, kMaxStars);
  Data().SetGold(1000);
  ExpectClosable("restaurant_1", "restaurant/close", UIType::SelectLevelPanel);
  Press("restaurant_1");
  EXPECT_EQ(Selected(), 3);
  Press("level_4");
  EXPECT_EQ(Selected(), 3);

  Press("goal");
  EXPECT_TRUE(Shows("to win") || Shows("hearts by"));
  // Choosing another level also has to close the note that the goal opened.
  Press("level_1");
  EXPECT_FALSE(Shows("to win") || Shows("hearts by"));
  EXPECT_FALSE(game->CanTap("levels/play"));

  ExpectClosable("key_box", "keys/close", UIType::KeyUnlockPanel);
  Press("key_box");
  // Level 1 is selected at this point, so the return to 3 shows that the box leads back to the
  // level to play.
  Press("keys/continue");
  EXPECT_EQ(Selected(), 3);
}

TEST_F(LevelMapTest, OpensOnTheLevelToPlayWithTheKeyBoxInViewWhereBothFit) {
  // Restaurant 11 shows ten levels at first, three to a row, and its box in a fourth.
  const struct {
    LevelId reached;
    int focus;
    bool showsBox;
  } cases[] = {{{11, 0}, 1, false}, {{11, 3}, 4, true}, {{11, 6}, 7, true}, {{11, 8}, 9, true}};
  // The focus is the level after the last win. Level 1 lies in the first row, three rows from the
  // box, and the two do not fit in the window together. From level 4, in the second row, both do.
  for (const auto& each : cases) {
    SCOPED_TRACE(each.focus);
    PreparePlayer(each.reached);
    Data().currentChapter = 11;
    Open();
    EXPECT_EQ(Selected(), each.focus);
    const Node* box = FindOnStage<Node>("key_box");
    ASSERT_NE(box, nullptr);
    // The trail that the box stands on scrolls in the map's window.
    const Node& window = *box->Parent()->Parent();
    const auto isWhollyInView = [&window](const Node& node) {
      // Both rectangles are taken in world space: the node's tap area and the window's clip. A
      // node that is partly scrolled out has an intersection smaller than its own area.
      const Rect area = node.WorldTapArea();
      return area.Intersection(window.WorldTransform().Bounds(*window.clip)) == area;
    };
    EXPECT_TRUE(isWhollyInView(*FindOnStage<Node>("level_" + std::to_string(each.focus))));
    EXPECT_EQ(isWhollyInView(*box), each.showsBox);
  }
}

TEST_F(LevelMapTest, PlaySpendsEnergyAndChosenBoostersOnce) {
  PreparePlayer({1, 12});
  Data().AddItem(ItemType::Anti_OverCook, 2);
  Data().AddItem(ItemType::Double_Coin, 2);
  Settings::Instance().SetInt("current_level", 5);
  Open();
  Press("booster_110000");
  // Level 14 is two past the last win, 12. Level 12 is open, so choosing it does change the level,
  // and the booster chosen for the former one is put back.
  Press("level_14");  // locked, so nothing changes
  EXPECT_EQ(Levels().items, std::vector{ItemType::Double_Coin});
  Press("level_12");
  EXPECT_TRUE(Levels().items.empty());
  Press("booster_100000");

  // The position is read once, before the first tap, since the panel may be gone by the later
  // ones. However many of the thirty taps land, energy and booster must be spent for one start.
  const Vec2 play = Panel().Levels()->Detail().PlayBtn().WorldPosition();
  for (int tap = 0; tap < 30; ++tap) game->TapAt(play);
  ASSERT_TRUE(Reaches("Restaurant1"));
  EXPECT_EQ(UserProperty("current_level"), "1_12");
  // Killing the game and loading the player again shows that the spending was saved, not just held
  // in memory. The double coin that was put back is still there, so two remain.
  game->Restart(Driver::Exit::Kill);
  LoadPlayer();
  EXPECT_EQ(Data().Energy(), 4);
  EXPECT_EQ(Data().GetItemQuantity(ItemType::Anti_OverCook), 1);
  EXPECT_EQ(Data().GetItemQuantity(ItemType::Double_Coin), 2);
}

// Whatever another panel selects meanwhile, a start plays the level that its own panel showed, in that level's kitchen,
// and a replay the level that was lost.
TEST_F(LevelMapTest, AStartPlaysTheLevelThatWasChosenWhateverIsSelectedMeanwhile) {
  struct WayIn {
    const char* name;
    std::function<void()> choose;  // leaves the start one tap away
    const char* start;
  };
  // Leaves the game on the lose panel by letting a player who does nothing fail the level. A
  // failed ASSERT ends only this lambda, not the test, which is why the loop below checks
  // HasFatalFailure after each choice.
  const auto loseLevel = [this](const char* map) {
    Open();
    Press(map);
    Press("levels/play");
    ASSERT_TRUE(game->WaitUntil([] { return FindOnStage<GameController>() != nullptr; }, 10));
    ASSERT_EQ(AutoPlayer(*game, kIdlePlayer).PlayLevel(), AutoPlayer::Outcome::Lost);
    Data().SetRemoveAds(1);
  };
  const auto openBarbecue = [this] {
    EnterMenu();
    EventLevelSelectorController::Init(51);
    game->Wait(1);
  };
  const std::vector<WayIn> waysIn{
      {"the level map", [this] { Open(), Press("level_3"); }, "levels/play"},
      {"the key box", [this] { Open(), Press("level_1"), Press("key_box"), Press("keys/continue"); }, "levels/play"},
      {"the event restaurant", openBarbecue, "levels/play"},
      {"the pass's go",
       [this] {
         // The season has to be running and joined, and its lesson marked as seen, before the go
         // button is pressed.
         event_pass::StartSeason();
         event_pass::Join();
         event_pass::kFirstTutorial.Set(kLessonSeen);
         EnterMenu();
         ShowPopup<EventPassPanelController>();
         Press("pass/go");
       },
       "levels/play"},
      {"the harvest's go",
       [this] {
         harvest::StartRun();
         harvest::Join();
         harvest::kFirstTutorial.Set(kLessonSeen);
         EnterMenu();
         ShowPopup<OrangeHarvestPanelController>();
         Press("harvest/go");
       },
       "levels/play"},
      {"the lose panel's replay", [&] { loseLevel("level_3"); }, "lose/replay"},
      {"the event lose panel's replay",
       [&] {
         openBarbecue();
         Press("levels/play");
         ASSERT_TRUE(game->WaitUntil([] { return FindOnStage<GameController>() != nullptr; }, 10));
         ASSERT_EQ(AutoPlayer(*game, kIdlePlayer).PlayLevel(), AutoPlayer::Outcome::Lost);
       },
       "event_lose/replay"},
  };
  // Lies in another restaurant than the choices below, so a start that followed the selection
  // would end in a visibly different kitchen. The loop asserts that it is not the chosen level
  // itself.
  constexpr LevelId kElsewhere{11, 2};
  for (const WayIn& way : waysIn) {
    SCOPED_TRACE(way.name);
    // A data folder for each way in, so that the progress, the events and the lost level of one do
    // not reach the next.
    options.dataFolder = scratch / way.name;
    PreparePlayer({1, 3});
    way.choose();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Levels().currentLevel);
    // Copies the two numbers out, because the current level is about to be replaced by the one
    // loaded elsewhere.
    const LevelId chosen{Levels().currentLevel->chapter, Levels().currentLevel->id};
    ASSERT_TRUE(chosen != kElsewhere);
    // The replays start from inside a kitchen and must stay in it. The other ways start from the
    // menu, where the level's own scene is expected.
    const std::string kitchen = FindOnStage<GameController>() ? game->Scene() : SceneOf(chosen);
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap(way.start); }, 5));
    game->Tap(way.start);
    // Comes right after the tap, while the start is still under way, as another panel's selection
    // might.
    Levels().LoadLevel(kElsewhere.chapter, kElsewhere.level);

    ASSERT_TRUE(game->WaitUntil([] { return FindOnStage<Node>("goal_banner") != nullptr; }, 15));
    game->Wait(1);  // for the analytics to go out
    EXPECT_EQ(game->Scene(), kitchen);
    ASSERT_TRUE(FindOnStage<GameController>());
    ASSERT_FALSE(Events("level_start").empty());
    const LevelData& played = FindOnStage<GameController>()->Score().level;
    // The closing underscore keeps a level from matching a longer number: 1_3_ is not found in
    // 1_30_. The kitchen's score, the current level and the logged event all have to agree on this
    // label.
    const std::string label = fmt::format("{}_{}_", chosen.chapter, chosen.level);
    EXPECT_EQ(fmt::format("{}_{}_", played.chapter, played.id), label);
    EXPECT_EQ(fmt::format("{}_{}_", CurrentLevel().chapter, CurrentLevel().id), label);
    EXPECT_NE(Events("level_start").back().find(label), std::string::npos) << Events("level_start").back();
  }
}

TEST_F(LevelMapTest, AnotherLevelPutsBackOnlyWhatTheButtonsChose) {
  PreparePlayer({1, 12});
  Data().AddItem(ItemType::Anti_OverCook, 1);
  Data().AddItem(ItemType::Double_Coin, 1);
  Open();
  Levels().AddItem(ItemType::Anti_OverCook);  // as an offer chooses one
  Press("booster_110000");
  Press("level_12");
  // The double coin came from a button and is dropped with the change of level. The other was
  // added directly to the level's items and stays.
  EXPECT_EQ(Levels().items, std::vector{ItemType::Anti_OverCook});
}

TEST_F(LevelMapTest, BoostersThatCannotBeChosenSayWhyOrLeadToTheShop) {
  PreparePlayer({1, 9});
  Data().AddItem(ItemType::AutoServe, 1);
  Open();
  // The player owns this booster and still cannot choose it, so a message explains why. The next
  // one cannot be chosen for want of stock, and that asks for the shop through the wallet's
  // signal.
  ExpectClosable("booster_130000", "message/ok", UIType::ItemMessagePanel);
  int shopVisits = 0;
  Wallet::Instance().boostersWanted.Connect(Panel(), [&] { ++shopVisits; });
  Press("booster_100000");
  EXPECT_EQ(shopVisits, 1);
  EXPECT_TRUE(Levels().items.empty());
}

TEST_F(LevelMapTest, ThePuddingTutorialWaitsForEnergyAndGivesItsGiftOnce) {
  PreparePlayer({2, 24});
  Data().SetEnergy(0);
  // Stamped with the present moment, so that no energy is earned back for time gone by. Without
  // energy the start is refused and the gift is not handed out.
  Data().SetEnergyTimeStamp(UtcStamp());
  Open();
  ExpectClosable("levels/play", "energy/close", UIType::EnergyPanel);
  EXPECT_EQ(Data().GetItemQuantity(ItemType::Pudding), 0);

  Data().AddUnlimitedEnergy(10);
  Press("levels/play");
  ASSERT_TRUE(Reaches("Restaurant2_3"));
  EXPECT_EQ(Data().GetItemQuantity(ItemType::Pudding), 3);
  // The level has only been started, not won, yet its tutorial scene no longer stands in. A second
  // start would go to the plain kitchen and bring no second gift.
  EXPECT_EQ(SceneOf({2, 25}), "Restaurant2");
}

TEST_F(LevelMapTest, EveryTutorialHasItsSceneAndGivesWayOnceWon) {
  PreparePlayer({1, 1});
  int tutorials = 0;
  for (const RestaurantData& restaurant : Data().Restaurants()) {
    for (int level = 1; level <= restaurant.LevelCount(); ++level) {
      const std::string scene = SceneOf({restaurant.id, level});
      EXPECT_TRUE(Scenes::Instance().IsRegistered(scene)) << scene;
      // A level whose scene differs from its restaurant's plain one counts as a tutorial. The
      // player has won 1-1, so that level is looked up as already won. The total below changes
      // with each tutorial scene added or removed.
      if (scene != restaurant.sceneName) ++tutorials;
    }
  }
  EXPECT_EQ(tutorials, 32);
  EXPECT_EQ(SceneOf({1, 2}), "Restaurant1_2");
  WinUpTo({1, 2});
  EXPECT_EQ(SceneOf({1, 2}), "Restaurant1");
}

// A restaurant's tutorials are data: a new scene file names the level that it stands in for.
TEST_F(LevelMapTest, ATutorialSceneIsFoundByTheLevelThatItsFileNames) {
  // Put in place before the player is prepared, so the game finds the file as it starts. The
  // number in the file's name, 2, differs from the level inside, 7, which shows that the level
  // decides.
  options.extraAssets["kitchens/Restaurant13_2.json"] =
      R"({"kitchen": "Restaurant13", "level": 7, "tutorial": "MachineTutorial", "customers": []})";
  PreparePlayer({1, 1});
  EXPECT_EQ(SceneOf({13, 7}), "Restaurant13_2");
  EXPECT_EQ(SceneOf({13, 8}), "Restaurant13");
  EXPECT_EQ(SceneOf({13, 1}), "Restaurant13_1");
}

TEST_F(LevelMapTest, TheLastKeyFliesIntoTheBoxWhichOpensOntoTheNextStep) {
  PreparePlayer({1, 5});
  JustWon({1, 5});
  Open();
  // The fifth key is still on its way, so the box counts four of the five that the record already
  // holds.
  EXPECT_TRUE(Shows("4/5"));
  game->Tap("key_box");
  game->Wait(2);
  EXPECT_TRUE(Shows("5/5"));
  // The win is used up once its key has landed, so opening the map again would not fly the same
  // key. Level 6 has no button until the box is opened.
  EXPECT_FALSE(Levels().lastestPassedLevel);
  EXPECT_EQ(Panel().Levels()->GetLevelBtn(6), nullptr);

  // Calls the handler directly, so that the clicks reach it even where a tap would be held back.
  // Three clicks must open the box once and leave just the level panel on the stack.
  for (int tap = 0; tap < 3; ++tap) Panel().Levels()->Box()->OnClickBox();
  // Play is refused meanwhile.
  game->Tap("levels/play");
  game->Wait(2);
  EXPECT_NE(Panel().Levels()->GetLevelBtn(10), nullptr);
  EXPECT_EQ(Selected(), 6);
  EXPECT_EQ(Stack(), std::vector{UIType::SelectLevelPanel});
}

TEST_F(LevelMapTest, TheLastBoxCompletesTheRestaurant) {
  PreparePlayer({1, 15});
  Open();
  Settings::Instance().SetInt(stored::kDeclinedTopUp, 1);
  Press("key_box");
  game->Wait(4);
  EXPECT_TRUE(Data().HasRestaurantRewarded(1));
  EXPECT_EQ(Stack(), std::vector{UIType::RewardPanel});
  // The panel's close uses up a turned-down top-up, though no gold gift is offered over the reward.
  EXPECT_EQ(Settings::Instance().GetInt(stored::kDeclinedTopUp), 0);
}

// The box notes the extra job of the furthest level that the player has reached.
TEST_F(LevelMapTest, TheBoxNotesAnExtraJobOnceItIsReached) {
  const int job = 20;
  PreparePlayer({2, job - 1});
  // The rest of the test is built on level 20 being the extra job, so it stops here if the data
  // says otherwise.
  ASSERT_EQ(Data().ExtraJobData.GetExtraJobId(2), job);
  Open();
  // The key is the prefix with the restaurant and the level run together: 2 and 20 give 220.
  EXPECT_FALSE(Settings::Instance().HasKey("extra_key220"));
  EXPECT_FALSE(Settings::Instance().HasKey("extra_key219"));

  WinUpTo({2, job});
  Panel().ShowTab(DetailTab::Levels);
  game->Wait(1);
  EXPECT_EQ(Settings::Instance().GetInt("extra_key220"), 1);
}

TEST_F(LevelMapTest, AnExtraJobStaysPlayableAndItsButtonFindsIt) {
  PreparePlayer({2, 28});
  const int job = Data().ExtraJobData.GetExtraJobId(2);
  // Full stars would close an ordinary level to further play. The extra job has to stay open all
  // the same.
  Data().SetLevelState(2, job, kMaxStars);
  Open();
  Press("extra_job");
  EXPECT_EQ(Selected(), job);
  EXPECT_TRUE(game->CanTap("levels/play"));
}

TEST_F(LevelMapTest, OnlyAWatchedVideoDrawsABoosterAndNeverAChosenOne) {
  PreparePlayer({1, 13});
  Open();
  // Three boosters are already chosen, which leaves AutoServe as the one that can be drawn and
  // makes the result below certain.
  Levels().items = {ItemType::Anti_OverCook, ItemType::Double_Coin, ItemType::Instant_Cook};
  Press("free_booster");
  SkipAdvert();
  game->Wait(1);
  EXPECT_EQ(Events("ads_viewed"), std::vector<std::string>{R"({"source":"freebooster"})"}) << "logged for the asking";
  EXPECT_TRUE(game->CanTap("levels/play"));
  EXPECT_TRUE(AdsController::Instance().CanShowAds("freeBooster")) << "a video cut short is not counted";

  Press("free_booster");
  WatchAdvert();
  EXPECT_FALSE(AdsController::Instance().CanShowAds("freeBooster")) << "counted, so its cooldown runs";
  game->Back();
  ASSERT_TRUE(game->WaitUntil([this] { return game->Scene() == "Restaurant1"; }));
  EXPECT_EQ(Levels().freeItems, std::vector{ItemType::AutoServe});
  // The drawn booster belongs to this start alone and is not added to what the player owns.
  EXPECT_EQ(Data().GetItemQuantity(ItemType::AutoServe), 0);
  EXPECT_EQ(Events("ads_viewed").size(), 2);
}

// As two closings of the video in one frame would open it. The copy that is not opened leaves the key shut, so
// that it cannot reach the map, which the first roulette is about to leave for the level.
TEST_F(LevelMapTest, TheBackKeyStaysShutTillTheRouletteHasGoneEvenWhenASecondIsNotOpened) {
  PreparePlayer({1, 13});
  Open();
  int drawn = 0;
  // Both copies carry the same callback, so the count of draws also shows whether the second one
  // ever ran.
  auto& roulette = ShowPopup<FreeBoostPanelController>([&drawn] { ++drawn; });
  ShowPopup<FreeBoostPanelController>([&drawn] { ++drawn; });
  game->Wait(0.5);
  ASSERT_EQ(FindAllOnStage<FreeBoostPanelController>().size(), 1U);
  EXPECT_FALSE(UIController::Instance().CanBack());
  const std::vector<UIType> open = Stack();
  game->Back();
  game->Wait(0.5);
  EXPECT_EQ(Stack(), open);

  // A handle turns empty when the roulette is destroyed, whereas the reference could not be asked
  // about that afterwards.
  const Handle<FreeBoostPanelController> first(roulette);
  ASSERT_TRUE(game->WaitUntil([&] { return drawn > 0; }));
  // The draw is reported before the roulette leaves. The back key has to stay shut through that
  // gap too.
  EXPECT_FALSE(UIController::Instance().CanBack()) << "till it has gone";
  ASSERT_TRUE(game->WaitUntil([&] { return !first; }));
  EXPECT_TRUE(UIController::Instance().CanBack());
  EXPECT_EQ(drawn, 1);
}

TEST_F(LevelMapTest, WithEveryBoosterChosenTheVideoLeadsStraightIntoTheLevel) {
  PreparePlayer({1, 13});
  Open();
  // With nothing left to draw there is no roulette: the watched video starts the level, and the
  // list of free boosters stays empty.
  Levels().items.assign(kLevelBoosters.begin(), kLevelBoosters.end());
  Press("free_booster");
  WatchAdvert();
  ASSERT_TRUE(Reaches("Restaurant1"));
  EXPECT_TRUE(Levels().freeItems.empty());
}

TEST_F(LevelMapTest, TheChefsAdviceLeadsToAnUpgradeWithinReach) {
  PreparePlayer({1, 7});
  Data().SetRuby(50);
  Open();
  // No advice has been opened yet, so there is no time stamp. Opening it writes one near the
  // present, and it can still be opened again right after.
  EXPECT_FALSE(Settings::Instance().HasKey(LevelSelectHelper::kHelperTimestamp));
  ExpectClosable("advice", "helper/close", UIType::ItemMessagePanel);
  EXPECT_NEAR(Settings::Instance().GetFloat(LevelSelectHelper::kHelperTimestamp), UtcStamp(), 120);
  Press("advice");
  Press("helper/follow");
  EXPECT_EQ(Panel().ShownTab(), DetailTab::Machines);
}

TEST_F(LevelMapTest, TheGoldGiftIsForAPlayerWhoIsShortOfGold) {
  // Each band includes its lower bound: 69.99 gives 100, while exactly 70 gives 200. The top band
  // runs from 98 up to and including 100.
  for (const auto& [roll, band] : {std::pair{69.99f, 100}, {70, 200}, {90, 300}, {98, 400}, {100, 400}}) {
    EXPECT_EQ(GoldGiftBand(roll), band) << roll;
  }
  PreparePlayer({1, 7});
  game->Wait(1);
  EXPECT_TRUE(DrawGoldGift());
  Data().SetGold(5000);
  EXPECT_FALSE(DrawGoldGift());

  // A turned-down top-up brings the gift even with 5000 gold. The draw uses the note up, so it is
  // set again for the case without a network, where no gift comes but the note is spent as well.
  Settings::Instance().SetInt(stored::kDeclinedTopUp, 1);
  EXPECT_TRUE(DrawGoldGift());
  Settings::Instance().SetInt(stored::kDeclinedTopUp, 1);
  game->SetNetwork(false);
  EXPECT_FALSE(DrawGoldGift());
  EXPECT_EQ(Settings::Instance().GetInt(stored::kDeclinedTopUp), 0);
}

TEST_F(LevelMapTest, TheGoldGiftGivesWayToAShopOpenedBeforeItsTurn) {
  PreparePlayer({1, 7});
  Open();
  // No wait between the two taps, so the shop opens before the gift that the closing panel leads
  // to has had its turn.
  game->Tap("restaurant/close");
  game->Tap("balances/add_rubies");
  game->Wait(1);
  ASSERT_EQ(Stack(), std::vector{UIType::ShopPanel});
  // The shop offers rubies as it closes, and the gold gift is not put on top of them.
  game->Back();
  game->Wait(2);
  EXPECT_LE(std::ranges::count(Stack(), UIType::FreeCoinPanel), 1);
}

TEST_F(LevelMapTest, ATurnedDownTopUpCountsForTheNextCloseEvenWhenTheGiftGivesWay) {
  PreparePlayer({1, 7});
  Open();
  Settings::Instance().SetInt(stored::kDeclinedTopUp, 1);
  game->Tap("restaurant/close");
  game->Tap("balances/add_rubies");
  game->Wait(1);
  ASSERT_EQ(Stack(), std::vector{UIType::ShopPanel});
  // The close has used the note up although the shop took the gift's place, so it cannot bring a
  // gift at some later close.
  EXPECT_EQ(Settings::Instance().GetInt(stored::kDeclinedTopUp), 0);
}

}  // namespace
}  // namespace dravola
