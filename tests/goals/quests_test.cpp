/*
 * Follows quests from their definitions through counting, saving, claiming, swapping and the next
 * draw twelve hours later. Most tests replace the shipped quest table with a small one whose drawn
 * tiers are known, move progress by sending messages, and then quit or kill the game to see what
 * the disk kept. The order matters: the table is set before the launch, the player is loaded
 * before the quests are started, and the draw gets a second to finish. The later fixtures play a
 * real level, or read the shipped table.
 */
#include <fmt/core.h>

#include <filesystem>

#include "driver/progress.h"
#include "engine/core/assets.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/scenes/scene_controller.h"
#include "game/foundation/scenes/scene_names.h"
#include "game/goals/quest_controller.h"
#include "game/menu/daily/daily_calendar.h"
#include "game/menu/goals/quest_panel_controller.h"
#include "game/ui/progress_bar.h"
#include "game/wallet/wallet.h"
#include "platform/files.h"
#include "support/game_test.h"
#include "support/level_test.h"

namespace dravola {
namespace {

using enum DazozodMessageType;

// Builds one quest as JSON text. The counts argument goes in as it stands, so it must be a list of
// members without outer braces. Doubled braces come out of fmt as single ones. Definition(1, 1,
// kServed) gives "Quest 1" of tier 1, done after 2 and worth 100 coins.
std::string Definition(int id, int tier, const std::string& counts, int threshold = 2) {
  return fmt::format(R"({{"name": "Quest {0}", "id": {0}, "tier": {1}, "rewardThreshold": {3}, "coinReward": 100,
                         "text": "serve", "picture": "icons/dish", {2}}})",
                     id, tier, counts, threshold);
}

const std::string kServed = R"("family": "CommonQuest", "messageType": 151)";
const std::string kLocked = R"("family": "ItemQuest", "messageType": 13, "itemType": 130000)";

class QuestsTest : public GameTest {
 protected:
  // Two quests of tier 1, and one of each other tier beside one whose booster is still locked.
  explicit QuestsTest(const std::string& tierThree = kServed) {
    options.extraAssets["goals/quests.json"] =
        fmt::format("[{},{},{},{},{}]", Definition(1, 1, kServed), Definition(2, 1, kServed), Definition(3, 2, kServed),
                    Definition(4, 2, kLocked), Definition(5, 3, tierThree));
    LaunchEmpty();
    // The quests belong to a player who has reached the second restaurant.
    WinUpTo({2, 1});
    Begin();
  }

  void Begin() {
    LoadPlayer();
    Quests().InitiateQuest();
    game->Wait(1);
  }
  // Quit lets the game close in order; Kill stops it at once, so only what was already written
  // survives.
  void Restart(Driver::Exit exit = Driver::Exit::Quit) {
    game->Restart(exit);
    Begin();
  }
  void OpenPanel() {
    ShowPopup<QuestPanelController>();
    game->Wait(0.5);
  }

  static QuestController& Quests() { return QuestController::Instance(); }
  // Rows count from 0 in order of tier, so Row(1) is the tier 2 quest, while the panel calls it
  // quest_2.
  static const Quest& Row(std::size_t index) { return *Quests().ActiveQuests().at(index); }
  // Sends just the message, with no customer or dish behind it, and moves each kServed quest by
  // one.
  static void Serve() { MessageManager::Instance().SendMessage({OnFoodServed}); }
};

TEST_F(QuestsTest, EachFamilyCountsItsOwn) {
  struct Case {
    std::string family;
    std::vector<Message> messages;
    int count;
  };
  // The three wins differ in their values, so that the five quest types tell them apart: they
  // count 3, 2, 1, 0 and 1 of the same wins.
  const std::vector<Message> wins{{OnWinGame, {0, 0, 1, 1}}, {OnWinGame, {3, 0, 0, 1}}, {OnWinGame, {2, 5, 1, 1}}};
  // A level quest counts one of these two upgrades, while the other kind adds up their second
  // values: 100 + 250 = 350.
  const std::vector<Message> upgrades{{OnUpgradeMachine, {2, 100}}, {OnUpgradeMachine, {3, 250}}};
  const std::vector<Case> cases{
      {R"("CoinQuest")", {{OnCoinChange, {40}}, {OnCoinChange, {-25}}}, 40},
      {R"("ItemQuest", "itemType": 110000)", {{OnUseItem, {110000}}, {OnUseItem, {100000}}}, 1},
      {R"("LevelQuest", "questType": 0)", wins, 3},
      {R"("LevelQuest", "questType": 1)", wins, 2},
      {R"("LevelQuest", "questType": 2)", wins, 1},
      {R"("LevelQuest", "questType": 3)", wins, 0},
      {R"("LevelQuest", "questType": 4)", wins, 1},
      {R"("UpgradeQuest", "isLevelQuest": true)", upgrades, 1},
      {R"("UpgradeQuest")", upgrades, 350},
  };
  for (const Case& c : cases) {
    // The quest is fed directly, without the message manager. Its message type is 0 throughout, so
    // the family alone decides what is counted. The count may also run far past the threshold of
    // 2.
    Quest quest(Field::Parse(Definition(9, 1, R"("messageType": 0, "family": )" + c.family), "test"));
    for (const Message& message : c.messages) quest.Handle(message);
    EXPECT_EQ(quest.count, c.count) << c.family;
  }
}

TEST_F(QuestsTest, ProgressSurvivesAKillAndTwelveHoursBringANewDraw) {
  ASSERT_EQ(Quests().ActiveQuests().size(), 3U);
  // Quest 4 shares tier 2 but its booster is locked, so quest 3 is the only one that can be drawn.
  EXPECT_EQ(Row(1).id, 3);
  EXPECT_TRUE(Quests().newQuestActived);

  Serve();
  // Losing focus writes the progress, so this first serving outlives the kill. The second one is
  // written by leaving for the login scene instead.
  game->SetFocus(false);
  Restart(Driver::Exit::Kill);
  Serve();
  SceneController::Instance().LoadScene(scene::kLogin, false);
  // Just short of twelve hours, so the old quests must come back with both servings.
  game->JumpClock(11.9 * 3600);
  Restart(Driver::Exit::Kill);
  EXPECT_FALSE(Quests().newQuestActived);
  EXPECT_EQ(Row(2).count, 2);

  // Set by hand, to show below that a new draw clears it.
  QuestController::SetClaimState(true);
  game->JumpClock(0.2 * 3600);
  OpenPanel();
  // Now 12.1 hours have passed. The countdown stops at zero, and the new draw comes with the next
  // start, not while the panel is open.
  EXPECT_TRUE(Shows("0h 0m 0s"));
  Restart();
  EXPECT_TRUE(Quests().newQuestActived);
  EXPECT_EQ(Row(2).count, 0);
  EXPECT_FALSE(QuestController::ClaimState());
}

TEST_F(QuestsTest, AnUnreadableFileCountsAsMissing) {
  ASSERT_TRUE(Files::Instance().Has("GameEvent/Quests/Quest_5.quest"));
  // Broken in two ways: the count is a text, and the closing brace is missing. Quest 5 is the only
  // one of tier 3, so it is sure to be in use.
  Files::Instance().Write("GameEvent/Quests/Quest_5.quest", R"({"count": "many", "isActivated": true)");
  Restart();
  EXPECT_TRUE(Quests().newQuestActived);
  EXPECT_EQ(Quests().ActiveQuests().size(), 3U);
}

TEST_F(QuestsTest, QuestsAndTheChestPayOnceHoweverFastTheTaps) {
  const DataController& data = DataController::Instance();
  const int gold = data.Gold();
  // Finds the button once and taps that place twice, so the second tap comes even if the first has
  // removed the button.
  const auto doubleTap = [this](std::string_view panel, std::string_view button) {
    const Vec2 place = FindOnStage<Node>(panel)->Find(button)->WorldPosition();
    game->TapAt(place);
    game->TapAt(place);
  };
  // All three drawn quests count servings, so three servings complete every one of them.
  for (int i = 0; i < 3; ++i) Serve();
  OpenPanel();
  // Three of two fill the bar, and no more.
  EXPECT_EQ(FindOnStage<Node>("quest_1")->Find<ProgressBar>()->Fill(), 1);
  for (const char* row : {"quest_1", "quest_2", "quest_3"}) doubleTap(row, "claim");
  // Three quests at 100 each, although each claim was tapped twice.
  EXPECT_EQ(data.Gold(), gold + 300);

  doubleTap("quests", "chest");
  EXPECT_EQ(Stack(), std::vector{UIType::RewardPanel});
  Press("claim");
  // The chest gives half an hour of unlimited energy; the margin allows for the time that runs off
  // meanwhile.
  EXPECT_NEAR(data.UnlimitedEnergyDuration(), 1800, 5);

  Restart();
  OpenPanel();
  EXPECT_TRUE(Shows("NEXT MISSION IN"));
  // With everything claimed, the panel offers no claim, swap or chest, just the way out.
  EXPECT_EQ(game->TargetNames(), std::vector<std::string>{"quests/close"});
}

// A claim writes the record and the quest's own file in one frame. A kill between frames cannot fall between the
// two, so a write is held back instead, as a kill just before it leaves the disk: the file keeps its old bytes.
TEST_F(QuestsTest, AClaimIsPaidOnceAndStaysClaimedWhereverAKillFallsInIt) {
  struct Instant {
    std::string before;  // the file whose write the kill stops; none for a kill after the claim
    std::function<std::string(const Quest&)> heldBack;
  };
  const std::vector<Instant> instants{
      {"the record", [](const Quest&) { return std::string("data.dat"); }},
      {"the quest's file", [](const Quest& quest) { return fmt::format("GameEvent/Quests/Quest_{}.quest", quest.id); }},
      {"nothing", [](const Quest&) { return std::string(); }},
  };
  const auto gold = [] { return DataController::Instance().Gold(); };
  Serve();
  Serve();
  // The progress is on the disk, as it is after the menu was left or the window lost focus.
  game->SetFocus(false);
  game->SetFocus(true);
  for (std::size_t row = 0; row < instants.size(); ++row) {
    const Instant& kill = instants[row];
    const std::string claim = fmt::format("quest_{}/claim", row + 1);
    const int before = gold();
    OpenPanel();
    const std::string heldBack = kill.heldBack(Row(row));
    // The file is written to a draft with this name first. A folder in the draft's place makes
    // that write fail, so the real file keeps its old bytes.
    const std::string draft = scratch / ("data/" + heldBack + ".tmp");
    if (!heldBack.empty()) std::filesystem::create_directories(draft);
    game->Tap(claim);
    Restart(Driver::Exit::Kill);
    // The folder stays until the game is up again, so the start cannot write the file either.
    if (!heldBack.empty()) std::filesystem::remove(draft);

    OpenPanel();
    // Stopped before it was paid, the quest is still there to claim.
    if (game->CanTap(claim)) Press(claim);
    // One payment in all, whether it came before the kill, at the next start or from the second
    // claim.
    EXPECT_EQ(gold(), before + 100) << "killed before " << kill.before;
    EXPECT_TRUE(Row(row).isClaimed) << "killed before " << kill.before;
    // An orderly restart must neither pay again nor reopen the quest.
    Restart();
    EXPECT_EQ(gold(), before + 100) << "killed before " << kill.before;
    EXPECT_TRUE(Row(row).isClaimed) << "killed before " << kill.before;
  }

  // What the kills left is settled for good: the next draw starts each quest afresh, and so it stays.
  game->JumpClock(12.1 * 3600);
  Restart(Driver::Exit::Kill);
  ASSERT_TRUE(Quests().newQuestActived);
  // Checks the new draw twice with a kill between, so that an old claim cannot come back from the
  // disk at a later start.
  for (int start = 0; start < 2; ++start, Restart(Driver::Exit::Kill)) {
    for (std::size_t row = 0; row < Quests().ActiveQuests().size(); ++row) {
      EXPECT_FALSE(Row(row).isClaimed) << Row(row).id;
      EXPECT_EQ(Row(row).count, 0) << Row(row).id;
    }
  }
}

// The chest that was shown when the game stopped is paid at the next start, and is the old cycle's: a draw at that
// start brings a chest of its own.
TEST_F(QuestsTest, AChestShownBeforeAKillIsPaidAndTheNextDrawBringsAnother) {
  Serve();
  Serve();
  OpenPanel();
  for (const char* row : {"quest_1", "quest_2", "quest_3"}) Press(std::string(row) + "/claim");
  Press("quests/chest");
  ASSERT_EQ(Stack(), std::vector{UIType::RewardPanel});
  // The chest has been shown but its panel not confirmed, so nothing is paid yet.
  ASSERT_EQ(DataController::Instance().UnlimitedEnergyDuration(), 0);

  game->JumpClock(12.1 * 3600);
  StartAgain(Driver::Exit::Kill);
  EXPECT_GT(DataController::Instance().UnlimitedEnergyDuration(), 1700);
  ASSERT_TRUE(Quests().newQuestActived);
  // The old chest's payment must not mark the new cycle's chest as taken.
  EXPECT_FALSE(QuestController::ClaimState());
  StartAgain(Driver::Exit::Kill);
  // The energy runs down from 1800 s, so a second payment would bring it well above that.
  EXPECT_LE(DataController::Instance().UnlimitedEnergyDuration(), 1800) << "paid twice";
}

TEST_F(QuestsTest, ASwapKeepsTheTierAndCostsAVideoOrRubies) {
  DataController& data = DataController::Instance();
  // Either of the two tier 1 quests may have been drawn. Their ids are 1 and 2, so 3 - first is
  // always the other one.
  const int first = Row(0).id;
  Serve();
  OpenPanel();
  Press("quest_1/swap_video");
  WatchAdvert();
  EXPECT_EQ(Row(0).id, 3 - first);
  // The quest that comes in starts from zero; the serving counted for the one that went.
  EXPECT_EQ(Row(0).count, 0);

  int shopsWanted = 0;
  Wallet::Instance().rubiesWanted.Connect(ActiveScene(), [&] { ++shopsWanted; });
  // A swap costs 5 rubies, so 6 leave 1. With exactly 5, further down, the swap is turned down,
  // the shop is asked for and the balance stays as it was.
  data.SetRuby(6);
  Press("quest_1/swap_rubies");
  EXPECT_EQ(Row(0).id, first);
  EXPECT_EQ(data.Ruby(), 1);

  // Index 2 is tier 3, which has a single quest, so there is nothing to swap it for.
  EXPECT_FALSE(Quests().RenewQuest(2));
  EXPECT_TRUE(Logged("no quest of tier 3"));

  data.SetRuby(5);
  Press("quest_1/swap_rubies");
  EXPECT_EQ(shopsWanted, 1);
  EXPECT_EQ(data.Ruby(), 5);
}

class QuestsWithNoneToDrawTest : public QuestsTest {
 protected:
  // Locks the only quest of tier 3, which leaves the draw nothing to pick there. It must give up
  // on the tier instead of searching on.
  QuestsWithNoneToDrawTest() : QuestsTest(kLocked) {}
};

TEST_F(QuestsWithNoneToDrawTest, TheDrawEndsAndLeavesThatTierOut) {
  EXPECT_TRUE(Logged("no quest of tier 3"));
  ASSERT_EQ(Quests().ActiveQuests().size(), 2U);
  EXPECT_EQ(Row(1).tier, 2);
  OpenPanel();
  EXPECT_TRUE(game->CanTap("quest_2/swap_video"));
  EXPECT_FALSE(game->CanTap("quest_3/swap_video"));
}

// Progress that the player has seen is on the disk as soon as the record holds what made it, so a kill loses none.
class QuestProgressTest : public LevelTest {
 protected:
  static constexpr LevelId kLevel{2, 2};
  static constexpr char kWins[] = R"("family": "LevelQuest", "messageType": 2, "questType": 0)";
  static constexpr char kGold[] = R"("family": "CoinQuest", "messageType": 7)";

  // A win completes the first and moves the second on; the gold that the menu collects for it completes the third.
  QuestProgressTest() {
    options.utcOffsetHours = -1;
    // Thresholds of 1, 3 and 1: a single win completes the first quest and brings the second to
    // 1/3, and any gold earned completes the third.
    options.extraAssets["goals/quests.json"] =
        fmt::format("[{},{},{}]", Definition(1, 1, kWins, 1), Definition(2, 2, kWins, 3), Definition(3, 3, kGold, 1));
  }

  static const Quest& Row(std::size_t index) { return *QuestController::Instance().ActiveQuests().at(index); }
};

TEST_F(QuestProgressTest, WhatTheQuestsShowedBeforeAKillIsThereAtTheNextStart) {
  struct Instant {
    const char* name;
    std::function<void()> reach;
    std::vector<std::string> shown;  // each row's progress
  };
  // The first instant lists two rows, because the third quest waits for gold that is collected in
  // the menu.
  const std::vector<Instant> instants{
      {"on the win panel", [] {}, {"Completed", "1/3"}},
      {"in the menu, once it has collected the win's gold",
       [this] {
         // A failed ASSERT here leaves just this lambda; the comparison of the rows after it then
         // stops the test.
         ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("win/continue"); }, 10));
         game->Tap("win/continue");
         ASSERT_TRUE(game->WaitUntil([this] { return game->Scene() == scene::kMainMenu; }, 10));
         ASSERT_TRUE(game->WaitUntil([] { return Row(2).IsCompleted(); }, 10));
       },
       {"Completed", "1/3", "Completed"}},
  };
  for (const Instant& instant : instants) {
    SCOPED_TRACE(instant.name);
    // The running game goes first, and the next one gets a folder of its own, so no progress
    // passes from one instant to the other.
    game.reset();
    options.dataFolder = scratch / instant.name;
    Reach(kLevel);
    SeeMenuHints();
    daily_calendar::RecordClaim();
    // The quests must be drawn before the level starts, or the win would find none to count for.
    QuestController::Instance().InitiateQuest();
    game->Wait(1);
    ASSERT_EQ(QuestController::Instance().ActiveQuests().size(), 3U);
    StartLevel(kLevel);
    WinLevel();
    instant.reach();
    // First makes sure that the player really saw this progress; the same texts are then expected
    // after the kill.
    for (std::size_t row = 0; row < instant.shown.size(); ++row) {
      ASSERT_EQ(Row(row).Progress().Resolve(), instant.shown[row]) << "quest " << row + 1;
    }

    StartAgain(Driver::Exit::Kill);
    game->Wait(1);
    for (std::size_t row = 0; row < instant.shown.size(); ++row) {
      EXPECT_EQ(Row(row).Progress().Resolve(), instant.shown[row]) << "quest " << row + 1;
      // Completed is not claimed: the reward must still be waiting after the restart.
      EXPECT_FALSE(Row(row).isClaimed) << "quest " << row + 1;
    }
    EXPECT_TRUE(QuestController::Instance().HasClaimableQuest());
  }
}

using ShippedQuestsTest = GameTest;

TEST_F(ShippedQuestsTest, HaveTheirPicturesAndTexts) {
  LaunchEmpty();
  // Reads the table that the game ships, as this fixture puts no other in its place. Building a
  // Quest from each entry also tries out its definition.
  for (const Field& definition : Assets::Instance().ReadData("goals/quests.json").Items()) {
    const Quest quest(definition);
    ActiveScene().Add<Image>(quest.picture);
    // A quest whose name and description come out as the same text fails here.
    EXPECT_NE(quest.Name().Resolve(), quest.Description().Resolve());
  }
}

}  // namespace
}  // namespace dravola
