/*
 * Starts levels for a player who has all but a few chosen hints behind them, and checks that those
 * hints freeze the level, say the right words and give time and the back key back afterwards.
 * ReachWith comes first, because it settles which hints are still due. StartLevel then bends the
 * level data until it calls for the hint, Says waits for the hint to show, and Dismiss taps it.
 * IsPlayBack tells whether the level runs again.
 */
#include <fmt/format.h>

#include "engine/scene/stage.h"
#include "game/foundation/ui_controller.h"
#include "game/guidance/hints/event_manager.h"
#include "game/guidance/hints/hint_ids.h"
#include "game/kitchen/machines/machine.h"
#include "game/kitchen/plates/serve_plate_controller.h"
#include "game/level/hud/level_hud.h"
#include "platform/files.h"
#include "support/level_test.h"

namespace dravola {
namespace {

constexpr int kTimeLimit = 302, kHearts = 304, kFoodToss = 305, kNoBurning = 311, kBurger = 2106, kHotDog = 2231,
              kCola = 2000;

class LevelHints : public LevelTest {
 protected:
  // A player who has seen every other hint.
  void ReachWith(LevelId level, const std::vector<int>& pending) {
    Reach(level);
    for (const auto& event : EventManager::Instance().Events()) {
      if (std::ranges::count(pending, event->id) == 0) TakeHint(event->id);
    }
    Data().tutorialsDue.Raise();
  }

  // Most hints shut the back key while they freeze the level; those of drinks and burned food leave it open.
  bool Says(std::string_view words, bool shutsBackKey = true) {
    // A hint that never comes leaves isShown false, so the return below stops there and the
    // caller's ASSERT_TRUE reports it.
    const bool isShown = game->WaitUntil([this] { return game->CanTap("hint/target"); }, 40);
    game->Wait(0.1);  // for it to fade in
    // CanBack() must differ from shutsBackKey, so passing false demands an open back key and does
    // not merely skip the check.
    return isShown && Shows(words) && Time::Scale() == 0 && UIController::Instance().CanBack() != shutsBackKey;
  }

  void Dismiss() {
    // A hint ignores a tap that comes too soon after it shows, so the wait is needed for this one
    // to count.
    game->Wait(0.6);
    game->Tap("hint/target");
  }

  static bool IsPlayBack() { return Time::Scale() == 1 && UIController::Instance().CanBack(); }

  // Fills every entry of each array, so the level plays alike whichever entry it reads.
  static void OnTime(LevelData& level, int condition) {
    level.limitType.fill(1);
    level.limit.fill(100);
    level.conditionType.fill(condition);
  }

  // Plays 2-6 with `dish` on every order, and goes through its hint: the new dish, then `lesson`.
  void LearnTheFirst(int dish, std::string_view lesson) {
    ReachWith({2, 6}, {dish});
    StartLevel({2, 6}, [dish](LevelData& level) {
      OnTime(level, 0);
      level.waves.assign(3, "2_2_2");
      // For kBurger this gives "2106_100", and the burger is then the only dish in the list.
      level.foodSpawnPercents.fill(fmt::format("{}_100", dish));
    });
    ASSERT_TRUE(Says("new dish"));
    Dismiss();
    ASSERT_TRUE(Says(lesson));
    Dismiss();
    EXPECT_TRUE(IsPlayBack());
  }
};

TEST_F(LevelHints, TwoDueTogetherShowOneAfterTheOtherAndOnlyOnce) {
  ReachWith({1, 9}, {kTimeLimit, kNoBurning});
  StartLevel({1, 9}, [](LevelData& level) { OnTime(level, 1); });
  // The hint about the condition comes before the one about the goal, though kTimeLimit stands
  // first in the pending list.
  ASSERT_TRUE(Says("must not let any food"));
  game->Tap("hint/target");
  game->Back();
  game->SetFocus(false);
  game->SetFocus(true);
  ASSERT_TRUE(Says("must not let any food")) << "too early a tap, the back key and a lost focus change nothing";
  Dismiss();
  ASSERT_TRUE(Says("Reach your goal"));
  Dismiss();
  EXPECT_TRUE(IsPlayBack());
  EXPECT_EQ(Events("tut_limit_violate"), std::vector<std::string>{R"({"1":1})"});

  // The kill comes with no save by the test, so both hints must already be in the stored record
  // for LoadPlayer to find them.
  game->Restart(Driver::Exit::Kill);
  LoadPlayer();
  EXPECT_TRUE(IsHintDone(kTimeLimit) && IsHintDone(kNoBurning));
}

TEST_F(LevelHints, HeartsTakeTwoTapsAndLeavingTheSceneGivesTimeBack) {
  ReachWith({1, 4}, {kHearts});
  StartLevel({1, 4}, [](LevelData& level) { level.objectiveType.fill(2); });
  ASSERT_TRUE(Says("Serve a customer"));
  Dismiss();
  ASSERT_TRUE(Says("Collect enough"));
  // The second hint is still up and time still stands at 0 here; unloading the scene has to undo
  // both without a tap.
  Scenes::Instance().Load("Empty");
  game->Step();
  EXPECT_TRUE(IsPlayBack());
}

TEST_F(LevelHints, BurnedFoodGoesByADoubleTapOrByPatience) {
  for (const int slowTaps : {1, 3}) {
    // A folder for each pass gives the second one a player who has not yet taken the hint.
    options.dataFolder = scratch / std::to_string(slowTaps);
    ReachWith({1, 5}, {kFoodToss});
    StartLevel({1, 5}, [](LevelData& level) { OnTime(level, 0); });
    WaitForPlay();
    game->Tap("bread");
    // With slowTaps 1, the tap after the loop follows Dismiss at once and makes a double tap. With
    // 3, every tap comes at least 0.6 after the last, so none pair up and the fourth ends the
    // hint.
    for (int tap = 0; tap < slowTaps; ++tap) {
      ASSERT_TRUE(Says("Tap twice", false));
      Dismiss();
    }
    if (slowTaps > 1) game->Wait(0.6);
    game->Tap("hint/target");
    EXPECT_TRUE(IsPlayBack());
    EXPECT_EQ(FindOnStage<Machine>("toaster_1")->State(), MachineStates::Standby);
  }
}

TEST_F(LevelHints, ABrokenConditionIsShownEveryTimeAndTheNoticeGoesByItself) {
  ReachWith({1, 9}, {});
  // Two plays show that the notice is not marked as done, unlike a hint: ReachWith had nothing
  // pending, yet it comes both times.
  for (int play = 0; play < 2; ++play) {
    StartLevel({1, 9}, [](LevelData& level) { OnTime(level, 1); });
    WaitForPlay();
    game->Tap("bread");
    ASSERT_TRUE(Says("Oh no"));
    game->Wait(4);
    EXPECT_FALSE(game->CanTap("hint/target"));
    EXPECT_EQ(Controller().Hud().alpha, 1);
    EXPECT_FALSE(Stack().empty()) << "the rescue is offered";
  }
}

TEST_F(LevelHints, TheFirstHotDogTeachesTheRoll) {
  LearnTheFirst(kHotDog, "roll");
  // The tap that dismisses the lesson also works the station under it, so the roll is already on
  // its plate.
  EXPECT_NE(FindOnStage<ServePlateController>("hot_dog_plate_1")->ActiveFood(), nullptr);
}

TEST_F(LevelHints, TheFirstBurgerTeachesThePattiesForTheBunsComeByThemselves) {
  LearnTheFirst(kBurger, "patties");
  EXPECT_EQ(FindOnStage<Machine>("patty_grill_1")->State(), MachineStates::Working);
}

TEST_F(LevelHints, TheFirstColaLeavesTheBackKeyOpenForTheFrozenLevelTakesNoPause) {
  ReachWith({2, 6}, {kCola});
  StartLevel({2, 6}, [](LevelData& level) {
    OnTime(level, 0);
    level.waves.assign(3, "1_1_1");
    level.foodSpawnPercents.fill(fmt::format("{}_100", kCola));
  });
  ASSERT_TRUE(Says("new drink", false));
  // The back key is open but must open nothing: the stack stays empty and the hint is still there
  // to dismiss.
  game->Back();
  game->Wait(0.5);
  EXPECT_TRUE(Stack().empty());
  Dismiss();
  ASSERT_TRUE(Says("cola", false));
  Dismiss();
  EXPECT_TRUE(IsPlayBack());
}

TEST_F(LevelHints, TheFilesOfEarlierVersionsAreBelievedWhenTheyCanBeRead) {
  Reach({1, 2});
  // Only a readable file that says true counts: the second says false and the third is cut off, so
  // kTimeLimit alone is taken over.
  Files::Instance().Write("GameEvent/Tutorials/TimeLimit.gev", R"({"isCompleted":true})");
  Files::Instance().Write("GameEvent/Tutorials/HeartGoal.gev", R"({"isCompleted":false})");
  Files::Instance().Write("GameEvent/Tutorials/FoodToss.gev", "{");
  const std::optional<std::string> saved = Files::Instance().Read("data.dat");
  Data().tutorialsDue.Raise();
  EXPECT_EQ(Data().GetTutorialData(), std::vector{kTimeLimit});
  EXPECT_TRUE(Files::Instance().Read("data.dat") == saved) << "the record is written at its next save";

  Data().SaveData(false);
  // With the old file gone, the hint can only be known from the record that SaveData has just
  // written.
  Files::Instance().Remove("GameEvent/Tutorials/TimeLimit.gev");
  game->Restart(Driver::Exit::Kill);
  LoadPlayer();
  EXPECT_TRUE(IsHintDone(kTimeLimit));
}

}  // namespace
}  // namespace dravola
