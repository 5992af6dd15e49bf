/*
 * Takes the orange harvest through its boxes, lives and two-day limit, and checks its place among
 * the other pop-ups of the menu. Wins are mostly counted directly, and levels are played where the
 * end panels or a lost life matter. Points, lives and claimed boxes are kept between starts, so
 * the tests restart or kill the game at awkward moments and compare the rubies before and after.
 */
#include <fmt/core.h>

#include "engine/scene/scenes.h"
#include "events/events_test.h"
#include "game/events/harvest/harvest_run.h"
#include "game/foundation/player/event_data_controller.h"
#include "game/foundation/record/time_stamp.h"
#include "game/foundation/scenes/scene_names.h"
#include "game/ui/popup.h"

namespace dravola {
namespace {

class OrangeHarvest : public EventsTest {
 protected:
  // The run is joined and its lesson seen, but the menu is not entered. A test can therefore
  // change more of the state before the harvest's panel has a chance to open.
  void StartRun(int wins) {
    Prepare({1, 14});
    harvest::StartRun();
    harvest::Join();
    harvest::kFirstTutorial.Set(kLessonSeen);
    CountWins(wins);
  }

  static void CountWins(int wins) {
    for (int win = 0; win < wins; ++win) harvest::CountWin();
  }
};

TEST_F(OrangeHarvest, ARunLosesItsLivesRecoversAndPaysThreeBoxes) {
  Prepare({1, 14});
  ArriveWithWin({1, 14}, 0);
  if (Top() == UIType::LevelUpPanel) game->Back();
  ExpectLessonAfterPanelOpens(UIType::OrangeHarvestPanel);
  for (int step = 0; step < 2; ++step) Press("hint/target");
  Press("box_1");
  EXPECT_TRUE(Shows("8-15"));
  Press("harvest/close");

  // Three counted wins and one played make the 4 points of the first box.
  CountWins(3);
  Win();
  EXPECT_TRUE(game->WaitUntil([this] { return Shows("4/4"); }));
  int rubies = Data().Ruby();
  RestartIntoMenu();
  Press("reward/claim");
  // The first box pays 3 to 6 rubies.
  EXPECT_GE(Data().Ruby(), rubies + 3);
  EXPECT_LT(Data().Ruby(), rubies + 7);
  EXPECT_TRUE(Shows("0/5"));

  // These bring the total to 4 + 3 = 7 points, 3 of them towards the second box. The loss that
  // follows takes a life but no points.
  CountWins(3);
  Lose();
  RestartIntoMenu();
  Press("hint/target");
  EXPECT_EQ(Stored("FirstLoseOrangeHarvest"), 2);

  Play();
  for (const char* button : {"hud/pause", "pause_panel/exit", "pause_panel/quit"}) Press(button);
  // Leaving a level midway costs a life as well, and the player is warned before the second press
  // on quit. Of three lives, the loss and this exit leave one.
  EXPECT_TRUE(Shows("spills a drop"));
  Press("pause_panel/quit");
  ASSERT_TRUE(game->WaitUntil([this] { return game->Scene() == "MainMenu"; }));
  game->Wait(3);
  EXPECT_EQ(harvest::Lives(), 1);
  EXPECT_EQ(harvest::Points(), 7);

  // The last life goes, and with it the progress on the open box: the points fall from 7 to the 4
  // that paid for the first box. Replaying starts with three lives again.
  Lose();
  EXPECT_TRUE(game->WaitUntil([this] { return Shows("0/5"); }));
  Press("lose/replay");
  EXPECT_EQ(harvest::Lives(), 3);
  EXPECT_EQ(harvest::Points(), 4);

  // From 4 points, 13 more make 17, which fills both remaining boxes at once; hence two claims in
  // a row.
  CountWins(13);
  RestartIntoMenu();
  Press("reward/claim");
  Press("reward/claim");
  Press("harvest/ok");
  EXPECT_EQ(Data().GetItemQuantity(ItemType::Double_Coin), 2);
  EXPECT_EQ(Stored("of_claimReward"), 4);
  EXPECT_EQ(Stored("HasShowOrangeHarvest"), 2);
  EXPECT_FALSE(game->CanTap("orange_harvest"));
  Win();
  EXPECT_FALSE(Shows("Orange Harvest"));
}

TEST_F(OrangeHarvest, ABoxIsPaidOnceHoweverItsPanelIsInterrupted) {
  StartRun(4);
  EnterMenu();
  game->Wait(3);
  RestartIntoMenu(Driver::Exit::Kill);
  game->Wait(1);
  // Back on the harvest's panel opens the waiting box instead of dropping it.
  game->Back();
  EXPECT_EQ(Stack(), std::vector{UIType::RewardPanel});
  const int rubies = Data().Ruby();
  // Restarts with the box's reward on the screen and unclaimed. It must be paid without opening
  // anything again.
  RestartIntoMenu();
  game->Wait(10);
  EXPECT_TRUE(Stack().empty());
  EXPECT_GT(Data().Ruby(), rubies);
  EXPECT_EQ(harvest::BoxesClaimed(), 1);
}

TEST_F(OrangeHarvest, ABoxShownWhenTheGameIsKilledIsPaidAtTheNextStartAndNeverOpenedAgain) {
  StartRun(4);
  EnterMenu();
  game->Wait(3);
  game->Back();
  ASSERT_EQ(Stack(), std::vector{UIType::RewardPanel});
  const int rubies = Data().Ruby();

  StartAgain(Driver::Exit::Kill);
  const int paid = Data().Ruby();
  EXPECT_GT(paid, rubies);
  EXPECT_EQ(harvest::BoxesClaimed(), 1);
  StartAgain(Driver::Exit::Kill);
  // Leaves time for the harvest to open a box by itself, which it must not do for one already
  // paid.
  game->Wait(5);
  EXPECT_NE(Top(), UIType::RewardPanel);
  EXPECT_EQ(Data().Ruby(), paid);
  EXPECT_EQ(harvest::BoxesClaimed(), 1);
}

TEST_F(OrangeHarvest, TheChainWaitsForTheBoxAndThenIntroducesThePass) {
  StartRun(4);
  WinUpTo({2, 5});
  ArriveWithWin({2, 5}, 0);
  // Both the full box and the pass's introduction are due after this win. The box comes first, and
  // no hint may show until its reward is claimed.
  EXPECT_EQ(Stack(), std::vector{UIType::RewardPanel});
  EXPECT_FALSE(game->CanTap("hint/target"));
  Press("reward/claim");
  if (Top() == UIType::LevelUpPanel) game->Back();
  Press("hint/target");
  EXPECT_EQ(Stack(), std::vector{UIType::EventPassPanel});
}

TEST_F(OrangeHarvest, AFullPiggyBankIsCelebratedBeforeTheBox) {
  StartRun(4);
  EnterMenu();
  // Fills the bank to its limit, so that its own panel is due together with the harvest's box.
  Data().SetPbRuby(Data().CurrentPbStorage());
  ArriveWithWin({1, 14}, 0);
  EXPECT_NE(Top(), UIType::OrangeHarvestPanel);
  if (Top() == UIType::LevelUpPanel) game->Back();
  Press("piggy_bank/close");
  EXPECT_EQ(Stack(), std::vector{UIType::OrangeHarvestPanel});
}

// Back from a lost level of an event restaurant, the harvest opens by itself for its lesson on losses, and the
// restaurant's map opens again: one after the other, each alone on the screen and on the back-stack.
TEST_F(OrangeHarvest, ItsLessonAfterALostEventLevelComesBeforeTheEventsMap) {
  StartRun(0);
  harvest::kFirstLossLesson.Set(kLessonDue);
  // Makes the player four days old and the event one hour old, then puts them on level 1 of
  // restaurant 51, as if they had just left it.
  Settings::Instance().SetFloat("first_run_timestamp", StoredStamp(UtcStamp() - 4 * kDay));
  Settings::Instance().SetFloat(EventDataController::EVENT_TIME_STAMP, StoredStamp(UtcStamp() - 3600));
  EventDataController::Instance().currentChapter = 51;
  LevelDataController::Instance().currentLevel = LevelDataController::Instance().GetEventLevelData(51, 1);
  Data().currentChapter = 1;

  std::string twoAtOnce;
  // Keeps the first sight of two pop-ups, on the stack or active on the stage. It returns false so
  // that it can be called in a waiting condition on every check without ending the wait.
  const auto watch = [&twoAtOnce] {
    const auto up =
        std::ranges::count_if(FindAllOnStage<Popup>(), [](const Popup* popup) { return popup->IsActive(); });
    if (twoAtOnce.empty() && (Stack().size() > 1 || up > 1)) twoAtOnce = fmt::format("{} pop-ups up", up);
    return false;
  };
  Scenes::Instance().Load(scene::kMainMenu);
  ASSERT_TRUE(game->WaitUntil([&] { return watch() || game->CanTap("hint/target"); }, 3));
  EXPECT_EQ(Stack(), std::vector{UIType::OrangeHarvestPanel});
  Press("hint/target");
  game->WaitUntil(watch, 1);
  Press("harvest/close");
  ASSERT_TRUE(game->WaitUntil([&] { return watch() || Top() == UIType::EventDetailPanel; }, 3));
  game->WaitUntil(watch, 1);
  EXPECT_EQ(Stack(), std::vector{UIType::EventDetailPanel});
  EXPECT_EQ(twoAtOnce, "");
}

// The countdowns are redrawn more often than once a second, so one of their redraws falls within the second shown.
TEST_F(OrangeHarvest, TheButtonAndThePanelCountDownTheHoursWithoutDays) {
  StartRun(0);
  EnterMenu();
  // Two days less 39 seconds is 47:59:21, so the hours run past 24. Below an hour they are left
  // out, and 61 seconds reads 01:01.
  for (const auto& [left, shown] : {std::pair{2 * kDay - 39, " 47:59:21"}, {61., " 01:01"}}) {
    game->JumpClock(harvest::kRunEnd.SecondsLeft() - left - 1.5);
    EXPECT_TRUE(game->WaitUntil([this, shown] { return Shows(shown); }, 3)) << shown;
  }

  Press("orange_harvest");
  game->JumpClock(harvest::kRunEnd.SecondsLeft() - 3630);
  game->Wait(1.2);
  const auto texts = game->Texts();
  // Just over an hour is left, and both the button and the panel above it must show it, hence two
  // texts.
  EXPECT_EQ(std::ranges::count_if(texts, [](const auto& shown) { return shown.text.starts_with(" 01:00:"); }), 2);
}

TEST_F(OrangeHarvest, ItEndsAfterTwoDays) {
  StartRun(3);
  EnterMenu();
  Press("orange_harvest");
  game->JumpClock(2 * kDay + 100);
  game->Wait(1);
  EXPECT_TRUE(Stack().empty());
  // Goes back to a time within the two days; the run must stay ended and its points cleared.
  game->JumpClock(-kDay);
  RestartIntoMenu();
  EXPECT_FALSE(game->CanTap("orange_harvest"));
  EXPECT_EQ(harvest::Points(), 0);
}

}  // namespace
}  // namespace dravola
