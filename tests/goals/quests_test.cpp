#include <fmt/core.h>

#include "driver/progress.h"
#include "engine/core/assets.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/scenes/scene_controller.h"
#include "game/goals/quest_controller.h"
#include "game/menu/goals/quest_panel_controller.h"
#include "game/ui/progress_bar.h"
#include "game/wallet/wallet.h"
#include "platform/files.h"
#include "support/game_test.h"

namespace dravola {
namespace {

using enum DazozodMessageType;

std::string Definition(int id, int tier, const std::string& counts) {
  return fmt::format(R"({{"name": "Quest {0}", "id": {0}, "tier": {1}, "rewardThreshold": 2, "coinReward": 100,
                         "text": "serve", "picture": "icons/dish", {2}}})",
                     id, tier, counts);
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
    WinUpTo({2, 1});
    Begin();
  }

  void Begin() {
    LoadPlayer();
    Quests().InitiateQuest();
    game->Wait(1);
  }
  void Restart(Driver::Exit exit = Driver::Exit::Quit) {
    game->Restart(exit);
    Begin();
  }
  void OpenPanel() {
    ShowPopup<QuestPanelController>();
    game->Wait(0.5);
  }

  static QuestController& Quests() { return QuestController::Instance(); }
  static const Quest& Row(std::size_t index) { return *Quests().ActiveQuests().at(index); }
  static void Serve() { MessageManager::Instance().SendMessage({OnFoodServed}); }
};

TEST_F(QuestsTest, EachFamilyCountsItsOwn) {
  struct Case {
    std::string family;
    std::vector<Message> messages;
    int count;
  };
  const std::vector<Message> wins{{OnWinGame, {0, 0, 1, 1}}, {OnWinGame, {3, 0, 0, 1}}, {OnWinGame, {2, 5, 1, 1}}};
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
    Quest quest(Field::Parse(Definition(9, 1, R"("messageType": 0, "family": )" + c.family), "test"));
    for (const Message& message : c.messages) quest.Handle(message);
    EXPECT_EQ(quest.count, c.count) << c.family;
  }
}

TEST_F(QuestsTest, ProgressSurvivesAKillAndTwelveHoursBringANewDraw) {
  ASSERT_EQ(Quests().ActiveQuests().size(), 3U);
  EXPECT_EQ(Row(1).id, 3);
  EXPECT_TRUE(Quests().newQuestActived);

  Serve();
  game->SetFocus(false);
  Restart(Driver::Exit::Kill);
  Serve();
  SceneController::Instance().LoadScene(scene::kLogin, false);
  game->JumpClock(11.9 * 3600);
  Restart(Driver::Exit::Kill);
  EXPECT_FALSE(Quests().newQuestActived);
  EXPECT_EQ(Row(2).count, 2);

  QuestController::SetClaimState(true);
  game->JumpClock(0.2 * 3600);
  OpenPanel();
  EXPECT_TRUE(Shows("0h 0m 0s"));
  Restart();
  EXPECT_TRUE(Quests().newQuestActived);
  EXPECT_EQ(Row(2).count, 0);
  EXPECT_FALSE(QuestController::ClaimState());
}

TEST_F(QuestsTest, AnUnreadableFileCountsAsMissing) {
  ASSERT_TRUE(Files::Instance().Has("GameEvent/Quests/Quest_5.quest"));
  Files::Instance().Write("GameEvent/Quests/Quest_5.quest", R"({"count": "many", "isActivated": true)");
  Restart();
  EXPECT_TRUE(Quests().newQuestActived);
  EXPECT_EQ(Quests().ActiveQuests().size(), 3U);
}

TEST_F(QuestsTest, QuestsAndTheChestPayOnceHoweverFastTheTaps) {
  const DataController& data = DataController::Instance();
  const int gold = data.Gold();
  const auto doubleTap = [this](std::string_view panel, std::string_view button) {
    const Vec2 place = FindOnStage<Node>(panel)->Find(button)->WorldPosition();
    game->TapAt(place);
    game->TapAt(place);
  };
  for (int i = 0; i < 3; ++i) Serve();
  OpenPanel();
  // Three of two fill the bar, and no more.
  EXPECT_EQ(FindOnStage<Node>("quest_1")->Find<ProgressBar>()->Fill(), 1);
  for (const char* row : {"quest_1", "quest_2", "quest_3"}) doubleTap(row, "claim");
  EXPECT_EQ(data.Gold(), gold + 300);

  doubleTap("quests", "chest");
  EXPECT_EQ(Stack(), std::vector{UIType::RewardPanel});
  Press("claim");
  EXPECT_NEAR(data.UnlimitedEnergyDuration(), 1800, 5);

  Restart();
  OpenPanel();
  EXPECT_TRUE(Shows("NEXT MISSION IN"));
  EXPECT_EQ(game->TargetNames(), std::vector<std::string>{"quests/close"});
}

TEST_F(QuestsTest, ASwapKeepsTheTierAndCostsAVideoOrRubies) {
  DataController& data = DataController::Instance();
  const int first = Row(0).id;
  Serve();
  OpenPanel();
  Press("quest_1/swap_video");
  WatchAdvert();
  EXPECT_EQ(Row(0).id, 3 - first);
  EXPECT_EQ(Row(0).count, 0);

  int shopsWanted = 0;
  Wallet::Instance().rubiesWanted.Connect(ActiveScene(), [&] { ++shopsWanted; });
  data.SetRuby(6);
  Press("quest_1/swap_rubies");
  EXPECT_EQ(Row(0).id, first);
  EXPECT_EQ(data.Ruby(), 1);

  EXPECT_FALSE(Quests().RenewQuest(2));
  EXPECT_TRUE(Logged("no quest of tier 3"));

  data.SetRuby(5);
  Press("quest_1/swap_rubies");
  EXPECT_EQ(shopsWanted, 1);
  EXPECT_EQ(data.Ruby(), 5);
}

class QuestsWithNoneToDrawTest : public QuestsTest {
 protected:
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

using ShippedQuestsTest = GameTest;

TEST_F(ShippedQuestsTest, HaveTheirPicturesAndTexts) {
  LaunchEmpty();
  for (const Field& definition : Assets::Instance().ReadData("goals/quests.json").Items()) {
    const Quest quest(definition);
    ActiveScene().Add<Image>(quest.picture);
    EXPECT_NE(quest.Name().Resolve(), quest.Description().Resolve());
  }
}

}  // namespace
}  // namespace dravola
