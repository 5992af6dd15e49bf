/*
 * Plays levels from banner to ending and checks what the controller does around the cooking: the
 * start message, the countdown, pauses, the idle hand, wins and losses. Start or StartLevel opens
 * a level, taps and waits move it on, and the panel stack, the tallies and the player's data show
 * the outcome. A win leaves its pay in the catalogue for the menu, so tests that never reach the
 * menu clear that by hand where it would carry over.
 */
#include <fmt/core.h>

#include "engine/core/assets.h"
#include "game/foundation/message_manager.h"
#include "game/foundation/ui_controller.h"
#include "game/goals/achivement_controller.h"
#include "game/kitchen/machines/machine.h"
#include "game/level/hud/level_hud.h"
#include "level/play_test.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace dravola {
namespace {

using LevelDriver = PlayTest;

// Keeps each message of one type in the order it arrives. It listens from its construction on, so
// it must exist before the level that sends the message is started.
struct Listener : IMessageHandle {
  explicit Listener(DazozodMessageType type) { MessageManager::Instance().AddSubcriber(type, *this); }
  void Handle(const Message& message) override { heard.push_back(message); }
  std::vector<Message> heard;
};

TEST_F(LevelDriver, EveryKitchenFileIsASceneThatOpens) {
  Reach({1, 1});
  FinishGame();
  for (const std::string& sceneName : Assets::Instance().List("kitchens")) {
    const KitchenFile file = KitchenFile::Read(sceneName);
    StartLevel({file.Restaurant(), 10}, {}, sceneName);
    game->Wait(0.1);
    EXPECT_EQ(game->Scene(), sceneName);
    EXPECT_TRUE(game->CanTap("hud/pause")) << sceneName;
    // The two sides are compared as truth values: a tutorial must have no banner, and any other
    // kitchen must have one.
    EXPECT_EQ(FindOnStage<Node>("goal_banner") == nullptr, file.IsTutorial()) << sceneName;
  }
}

TEST_F(LevelDriver, EachGoalIsWonByTapsAndLeavesItsPayForTheMenu) {
  // The expected pay is a function because the tally it reads is filled only by playing. Two
  // hearts, for example, pay 20 on top of the combo gold.
  const std::vector<std::pair<Terms, std::function<int()>>> cases{
      {{ObjectiveKind::Gold, 10, LimitKind::Seconds, 40, ConditionKind::NoThrownFood},
       [] { return Tally().totalGold; }},
      {{ObjectiveKind::Hearts, 2, LimitKind::Customers, 3, ConditionKind::NoLostCustomer},
       [] { return Tally().comboGold + 10 * Tally().totalHeart; }},
      {{ObjectiveKind::Dishes, 3, LimitKind::Customers, 3, ConditionKind::NoBurnedFood},
       [] { return Tally().comboGold + 15; }}};
  for (const auto& [terms, pay] : cases) {
    Start(terms);
    // The menu never came for the last case's win, which the next win would pay.
    Data().GetGameData().pendingWin.reset();
    Data().SetEnergy(2);
    const int gold = Data().Gold();
    Cook();

    ASSERT_EQ(Stack(), std::vector{UIType::WinGamePanel});
    EXPECT_TRUE(Shows(fmt::format("{}/{}", Score().Gain(), terms.objective)));
    EXPECT_EQ(Catalogue().collectedGold, pay());
    EXPECT_EQ(Catalogue().lastestPassedLevel->id, kLevel.level);
    // A win gives one energy, 2 + 1 = 3. In the loss test below the same 2 stays 2.
    EXPECT_EQ(Data().Energy(), 3);
    EXPECT_EQ(Data().Gold(), gold) << "the menu pays";
    EXPECT_EQ(Data().GetLevelState(kLevel.chapter, kLevel.level), 0) << "the menu gives the star";
    EXPECT_EQ(game->Tune(), "win");
  }
}

TEST_F(LevelDriver, TheBannerHoldsTheBackKeyAndWaitsOutAPause) {
  Reach({1, 9});
  Listener start(DazozodMessageType::OnGameStart);
  StartLevel({1, 9});
  game->Wait(1);
  game->Back();
  // Back would normally open the pause panel, but not while the banner is up. The pause button on
  // the screen does work then.
  EXPECT_TRUE(Stack().empty());

  Press("hud/pause");
  game->Wait(5);
  // Five seconds would be more than enough for the banner to finish, as the two after continuing
  // are, so it must have stood still during the pause.
  EXPECT_TRUE(start.heard.empty());
  Press("pause_panel/continue");
  game->Wait(2);

  ASSERT_EQ(start.heard.size(), 1u);
  const LevelData& level = Score().level;
  // The order of the message's fields: goal, limit, condition, chapter, level.
  const std::vector<int> payload{level.objectiveType[0], level.limitType[0], level.conditionType[0], 1, 9};
  for (std::size_t i = 0; i < payload.size(); ++i) EXPECT_EQ(start.heard[0].IntAt(i), payload[i]);
  EXPECT_TRUE(UIController::Instance().CanBack());
}

TEST_F(LevelDriver, ATimedLevelCountsDownAndNeverRunsOutOfCustomers) {
  Reach(kPastBeginner);
  Start({.limit = 150});
  const auto& limitText = *Controller().Hud().limit.Find<Label>();
  EXPECT_EQ(limitText.Shown(), "150");
  game->Wait(1);
  EXPECT_EQ(limitText.Shown(), "149");
  // The offer comes when time is up, so the label must read 0 by then.
  WaitFor(UIType::FreeItemPanel);
  EXPECT_EQ(limitText.Shown(), "0");
  EXPECT_GT(Tally().totalServerCustomer, 6) << "more than one wave";
}

TEST_F(LevelDriver, ALossIsCountedAndBreaksTheWinStreak) {
  const auto streak = [] { return AchivementController::GetAchivementData(AchivementID::Achivement_2).CurrentValue; };
  Start();
  WinLevel();
  EXPECT_EQ(streak(), 1);
  // The win leaves this set because no menu has taken it. Left in place, it would break the check
  // after the loss that no level was passed.
  Catalogue().lastestPassedLevel.reset();

  // A booster in force, to show that losing clears it.
  Catalogue().AddItem(ItemType::Double_Coin);
  Start();
  Data().SetEnergy(2);
  LoseLevel();
  EXPECT_EQ(streak(), 0);
  EXPECT_EQ(Settings::Instance().GetInt("1.51"), 1);
  EXPECT_EQ(Data().Energy(), 2);
  EXPECT_FALSE(Catalogue().lastestPassedLevel);
  EXPECT_TRUE(Catalogue().lastestLoseLevel);
  EXPECT_TRUE(Catalogue().items.empty());
  EXPECT_EQ(UserProperty("Level"), "1_5_1");
}

TEST_F(LevelDriver, LosingFocusPausesPlayButNoOfferAndNoEnding) {
  const auto leaveAndReturn = [this] {
    game->SetFocus(false);
    game->SetFocus(true);
    // Focus changes are followed by one frame so that the game can react to them.
    game->Step();
  };
  Start();
  leaveAndReturn();
  EXPECT_EQ(Stack(), std::vector{UIType::PauseGamePanel});
  Press("pause_panel/continue");

  WaitFor(UIType::FreeItemPanel);
  leaveAndReturn();
  EXPECT_EQ(Stack(), std::vector{UIType::FreeItemPanel});

  Press("rescue_gift/claim");
  game->Back();
  game->WaitUntil([] { return Controller().IsEndGame(); });
  // Focus is lost on each of sixty frames, starting from the moment play has ended, so a pause
  // panel has no gap to slip in ahead of the losing one.
  for (int frame = 0; frame < 60; ++frame) leaveAndReturn();
  EXPECT_EQ(Stack(), std::vector{UIType::LoseGamePanel});
}

TEST_F(LevelDriver, TheIdleHandWaitsForAFirstTouchAndLeadsThroughADish) {
  // Names what lies under the hand by a hit test, so the hand must point at something that would
  // take the tap. With no hand on stage the result is empty.
  const auto pointedAt = []() -> std::string {
    const Node* hand = FindOnStage<Node>("idle_hand");
    return hand ? Input::Instance().HitTest(hand->WorldPosition())->name : "";
  };
  Start({.limitKind = LimitKind::Customers, .limit = 3});
  // The one order placed below leaves a single dish to make, so the stations the hand shows are
  // known.
  CustomerFactory::Instance().StopSpawn();
  game->Wait(8);
  CustomerFactory::Instance().PlaceCustomer({.seat = 1, .orders = {1105}});
  game->Wait(6);
  EXPECT_EQ(pointedAt(), "");

  // A tap on no station at all, which is enough to start the idle count.
  game->TapAt({0, -300});
  for (const std::string station : {"bread", "toaster_1", "jam", "plate_1"}) {
    // Each tap starts the wait afresh. The hand must be absent 0.2 seconds before kIdleSeconds and
    // present 0.1 after it.
    game->Wait(IdleHand::kIdleSeconds - 0.2);
    EXPECT_EQ(pointedAt(), "");
    game->Wait(0.3);
    ASSERT_EQ(pointedAt(), station);
    game->Tap(station);
  }
  EXPECT_EQ(Tally().servedFoods, std::vector{1105});
}

TEST_F(LevelDriver, OnlyATesterHasTheButtonThatWins) {
  Start();
  EXPECT_FALSE(game->CanTap("complete_level"));
  // Adds this very device to the testers before the level starts, as the button is set up with the
  // level.
  Data().deviceIdData.deviceId = {Device::Instance().UniqueId()};
  // Thirty dishes for three customers is out of reach in the three seconds allowed below, so only
  // the button can bring the win.
  Start({ObjectiveKind::Dishes, 30, LimitKind::Customers, 3, ConditionKind::NoLostCustomer});
  Press("complete_level");
  WaitFor(UIType::WinGamePanel, 3);
}

}  // namespace
}  // namespace dravola
