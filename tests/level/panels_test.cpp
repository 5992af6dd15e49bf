#include "engine/draw/draw_list.h"
#include "game/dining/combo_bar_controller.h"
#include "game/events/harvest/harvest_block.h"
#include "game/events/harvest/harvest_run.h"
#include "game/foundation/player/event_data_controller.h"
#include "game/foundation/player/player_classify_controller.h"
#include "game/foundation/ui_controller.h"
#include "game/level/hud/goal_meter.h"
#include "game/level/panels/quit_panel_controller.h"
#include "game/level/panels/win_panel_controller.h"
#include "game/online/adverts/ads_controller.h"
#include "level/play_test.h"
#include "platform/settings.h"

namespace dravola {
namespace {

class LevelPanels : public PlayTest {
 protected:
  // For a player whom the advert rules never spare.
  void AlwaysInterrupt() {
    // The player is brought to kLevel first, and InitAds comes last, so that it runs with the
    // zeroed rules already in place.
    Reach(kLevel);
    // By reference, so that the controller's own rules are overwritten and not copies of them.
    for (AdsFullCondition& rule : PlayerClassifyController::Instance().playerClassifyData.adsFullConditions) {
      rule = {.Chap = 0, .Level = 0, .PauseCount = 0, .FailCount = 0, .WinCount = 0, .TimeCheck = 0};
    }
    AdsController::Instance().InitAds();
  }

  // Waits for the new level's banner before it waits for play. A failed ASSERT_TRUE returns from
  // this helper alone, so the test that called it still runs on.
  void WaitForReplay() {
    ASSERT_TRUE(game->WaitUntil([] { return FindOnStage<Node>("goal_banner") != nullptr; }, 3));
    WaitForPlay();
  }
};

TEST_F(LevelPanels, LeavingFromAPauseAsksFirstAndHandsTheMenuARunningGame) {
  // A hundred seconds, where Terms gives five, so that the level does not run out under the
  // panels.
  Start({.limit = 100});
  Press("hud/pause");
  // The place is read once, before the first tap, so that the second tap lands on the same spot
  // whatever the first has opened there.
  const Vec2 exit = FindOnStage<Node>("exit")->WorldPosition();
  game->TapAt(exit);
  game->TapAt(exit);
  game->Wait(1);
  EXPECT_TRUE(Shows("Leave the level?"));
  game->Back();
  EXPECT_EQ(Time::Scale(), 1);

  // This time under the banner, which holds the back key.
  Catalogue().AddItem(ItemType::Double_Coin);
  // The item was added before this start, so that the empty list checked below has had something
  // to lose.
  StartLevel(kLevel);
  for (const char* tapped : {"hud/pause", "pause_panel/exit", "pause_panel/quit"}) Press(tapped);
  WaitForMenu();
  EXPECT_TRUE(Catalogue().items.empty());
  EXPECT_TRUE(UIController::Instance().CanBack());
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LevelPanels, InterstitialsPlayOverThePauseAndOnTheWayOut) {
  AlwaysInterrupt();
  Start({.limit = 100});
  Press("hud/pause");
  CloseAdvert();
  // Closing an advert that lay over the pause must not set the game going again; only the continue
  // button does.
  EXPECT_EQ(Time::Scale(), 0);
  Press("pause_panel/continue");

  WinLevel();
  Press("win/continue");
  // The way out waits for the advert: the menu has not loaded yet, and it is reached only after
  // CloseAdvert.
  EXPECT_EQ(menuLoads, 0);
  CloseAdvert();
  WaitForMenu();
}

// What a node and those under it cover on the canvas.
Rect Covered(const Node& node) {
  DrawList list;
  BuildDrawList(node, Rect::Everything(), list);
  // The corners are carried to the canvas by the parent's transform, so the node passed in must
  // have a parent.
  const Transform outer = node.Parent()->WorldTransform();
  // Starts inside out, so that the first corner replaces both ends: corners (10, 20) and (30, 40)
  // give exactly that rectangle. A node that draws no quad leaves it inside out, with min.y at 1e6
  // and max.y at -1e6.
  Rect covered{Vec2(1e6f), Vec2(-1e6f)};
  for (const DrawCommand& command : list) {
    if (const auto* quad = std::get_if<Quad>(&command.shape)) {
      // Each corner goes in as a rectangle of no size, its min and max being the same point.
      for (const Vec2 corner : quad->corners) covered = covered.Union({outer(corner), outer(corner)});
    }
  }
  return covered;
}

// At 16:9, and so at any wider shape, the top bar comes furthest down the canvas.
TEST_F(LevelPanels, TheWinPanelsStarsStayClearOfTheTopBar) {
  Start();
  // Larger y is further down, so the bar ends at the larger of the two max.y values. It is
  // measured while the level is still running, before the win panel opens.
  const float barBottom =
      std::max(Covered(*FindOnStage<GoalMeter>()).max.y, Covered(*FindOnStage<ComboBarController>()).max.y);
  WinLevel();
  game->Wait(3);  // for the stars to light
  int stars = 0;
  for (const Image* image : FindOnStage<WinPanelController>()->FindAll<Image>()) {
    if (!image->PictureName().starts_with("level/star")) continue;
    ++stars;
    EXPECT_GT(Covered(*image).min.y, barBottom) << image->PictureName();
  }
  // Keeps the test from passing when no picture's name matched and the loop compared nothing.
  EXPECT_GE(stars, 4);
}

TEST_F(LevelPanels, TheWinVideoDoublesTheGoldAndSparesTheInterstitial) {
  AlwaysInterrupt();
  Start();
  WinLevel();
  Press("win/double");
  WatchAdvert();
  game->Wait(1);
  // Twice the 500 gold that Terms sets as the objective.
  EXPECT_EQ(Catalogue().collectedGold, 1000);
  EXPECT_TRUE(Shows("1000"));
  EXPECT_FALSE(game->CanTap("win/double"));

  // The tap and the back key both ask to leave, yet the menu may load only once. No advert is
  // closed on the way, although AlwaysInterrupt is in force: the video has stood in for it.
  game->Tap("win/continue");
  game->Back();
  WaitForMenu();
  EXPECT_EQ(menuLoads, 1);
}

TEST_F(LevelPanels, AWinFeedsThePiggyBankHoweverSoonThePlayerLeaves) {
  Start();
  WinLevel();
  EXPECT_EQ(Data().PbRuby(), 0) << "it opens with the second star of 1-6";

  // Two stars on 1-6 open the bank, so the same win that left it at 0 above now pays in 20.
  Data().SetLevelState(1, 6, 2);
  Start();
  WinLevel();
  // Leaves at once by the back key, without waiting for the panel to finish; the 20 must be there
  // all the same.
  game->Back();
  WaitForMenu();
  EXPECT_EQ(Data().PbRuby(), 20);
  EXPECT_EQ(Settings::Instance().GetInt("has_full_pb"), 0);

  // Close enough to full that one more win fills it, which also sets the stored flag that was
  // still 0 at 20.
  Data().SetPbRuby(95);
  Start();
  WinLevel();
  EXPECT_TRUE(Data().IsFullPB());
  EXPECT_EQ(Settings::Instance().GetInt("has_full_pb"), 1);
  EXPECT_EQ(Data().PbTimeDuration(), 7200);

  // With the bank already full, a further win shows no piggy.
  Start();
  WinLevel();
  EXPECT_FALSE(FindOnStage<Node>("piggy"));
}

TEST_F(LevelPanels, AReplayCostsOneEnergyAndAlwaysHasItsInterstitial) {
  Start();
  LoseLevel();
  Data().SetEnergy(0);
  Press("lose/replay");
  EXPECT_EQ(Stack().back(), UIType::EnergyPanel);
  // Closes only the energy panel; the lose panel is still there beneath it for the next press.
  game->Back();

  Data().SetEnergy(3);
  Press("lose/replay");
  CloseAdvert();
  WaitForReplay();
  EXPECT_EQ(Data().Energy(), 2);

  LoseLevel();
  // Under unlimited energy the replay is free: the count stays at the 2 that the paid replay left.
  Data().AddUnlimitedEnergy(30);
  Press("lose/replay");
  CloseAdvert();
  WaitForReplay();
  EXPECT_EQ(Data().Energy(), 2);

  LoseLevel();
  game->Back();
  WaitForMenu();
}

// The replay keeps no pace between interstitials, but one who paid for none, or watched for a rest, has none there.
TEST_F(LevelPanels, AReplaySparesThoseWhoPaidOrWatchedForNoInterstitials) {
  // The name goes into the failure trace, and the function puts the player in the spared state.
  const std::vector<std::pair<std::string, std::function<void()>>> spared{
      {"bought", [] { Data().SetRemoveAds(1); }},
      {"watched", [] { AdsController::Instance().OnWatchAdsCompleted(kNoInterstitialPlacement); }}};
  Start();
  for (const auto& [how, spare] : spared) {
    SCOPED_TRACE(how);
    LoseLevel();
    spare();
    Data().SetEnergy(3);
    Press("lose/replay");
    EXPECT_FALSE(FindOnStage<Node>("advert"));
    WaitForReplay();
    EXPECT_EQ(Data().Energy(), 2);
    // Takes the purchase back, so that the second case is spared by its video alone. Nothing
    // undoes the video, so that case has to come last.
    Data().SetRemoveAds(0);
  }
}

// A run whose boxes have all been claimed may still be on, for a stored count past the last box.
TEST_F(LevelPanels, TheHarvestBlockShowsOnlyWhileABoxIsStillToCome) {
  // With two boxes claimed the third is still to come; 3 is the exact end, and 7 a count beyond
  // it.
  for (const auto& [claimed, isShown] : {std::pair{2, true}, {3, false}, {7, false}}) {
    SCOPED_TRACE(claimed);
    Start();
    harvest::StartRun();
    harvest::Join();
    // Written after the run has been started and joined, so that this is the count the panels
    // meet.
    Settings::Instance().SetInt("of_claimReward", claimed);
    WinLevel();
    EXPECT_EQ(FindOnStage<HarvestBlock>() != nullptr, isShown);
    Start();
    LoseLevel();
    EXPECT_EQ(FindOnStage<HarvestBlock>() != nullptr, isShown);
    game->Back();
    WaitForMenu();
  }
}

TEST_F(LevelPanels, AnEventWinIsKeptInTheEventStoreAndTickedInItsBlock) {
  StartLevel({51, 7});
  WinLevel();
  EXPECT_EQ(EventDataController::Instance().GetLevelState(51, 7), 1);
  EXPECT_EQ(Catalogue().collectedGold, 0);
  // Analytics counts stars in the main record, which has none for an event level.
  game->Wait(1);
  // The name is made of restaurant 51, level 7 and 0 stars.
  EXPECT_EQ(Events("level_end"), std::vector<std::string>{R"({"level_name":"51_7_0"})"});
  // The block shown for level 7 leaves out level 5 but reaches to level 10, which has no tick yet.
  EXPECT_FALSE(FindOnStage<Node>("level_5"));
  EXPECT_TRUE(FindOnStage<Node>("level_7")->Find("tick"));
  EXPECT_FALSE(FindOnStage<Node>("level_10")->Find("tick"));
}

TEST_F(LevelPanels, TheEventReplayWorksAgainOnceThereIsEnergy) {
  StartLevel({51, 1});
  LoseLevel();
  Data().SetEnergy(0);
  Press("event_lose/replay");
  EXPECT_EQ(Stack().back(), UIType::EnergyPanel);
  // Back to the lose panel, whose replay button must still answer after it was refused once.
  game->Back();

  Data().SetEnergy(2);
  Press("event_lose/replay");
  WaitForReplay();
  EXPECT_EQ(game->Scene(), "Restaurant51");
  EXPECT_EQ(Data().Energy(), 1);
}

// As when the event restaurant's kitchen has been made to play a level of another restaurant.
TEST_F(LevelPanels, AnEventReplayWithNoKitchenToGoToGoesToTheMenuUnpaid) {
  StartLevel(
      {11, 2}, [](LevelData& level) { level.limit.fill(5); }, "Restaurant51");
  Scenes::Instance().Register(scene::kMainMenu, [this](Node&) { ++menuLoads; });
  LoseLevel();
  // Read after the loss and just before the press, so that a charge for the failed replay would
  // show.
  const int energy = Data().Energy();
  Press("event_lose/replay");
  EXPECT_TRUE(Logged(R"(There is no scene called ""; going to the menu instead)"));
  WaitForMenu();
  EXPECT_EQ(Data().Energy(), energy);
}

TEST_F(LevelPanels, TheGameClosesOnlyWhenThePlayerSaysSo) {
  LaunchEmpty();
  ShowPopup<QuitPanelController>();
  Press("quit/stay");
  EXPECT_FALSE(Stage::Instance().IsQuitRequested());
  // Staying has closed the first panel, so the second answer needs a new one.
  ShowPopup<QuitPanelController>();
  Press("quit/confirm");
  EXPECT_TRUE(Stage::Instance().IsQuitRequested());
}

}  // namespace
}  // namespace dravola
