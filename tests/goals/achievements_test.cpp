/*
 * Feeds reports to the achievement controller and reads its counters back, then claims rewards by
 * taps on the panel. Most tests use an empty game with a loaded player and call the controller
 * directly; the last one plays in a real dining room. Progress, rubies and definitions live in
 * singletons that these calls share.
 */
#include "dining/dining_test.h"
#include "driver/progress.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/remote/firebase_service_controller.h"
#include "game/goals/achivement_controller.h"
#include "game/menu/goals/achivement_panel.h"
#include "support/game_test.h"

namespace dravola {
namespace {

using enum AchivementID;

class AchievementsTest : public GameTest {
 protected:
  AchievementsTest() {
    LaunchEmpty();
    LoadPlayer();
  }

  static AchivementController& Goals() { return AchivementController::Instance(); }
  static int ValueOf(AchivementID id) { return AchivementController::GetAchivementData(id).CurrentValue; }
};

TEST_F(AchievementsTest, ReportsReachTheirCounters) {
  for (const int dish : {1130, 1100, 3300, 4000}) Goals().OnServeFood(dish);
  for (const int combo : {2, 4, 6}) Goals().OnDoCombo(combo);
  Goals().OnWinUseItems(std::vector{100200, 100200, 130000});
  // The zero breaks the run: two wins, a loss and a win leave Achivement_2 at 1, not 3.
  for (const int win : {1, 1, 0, 1}) Goals().AddAchivementProgress(Achivement_2, win);
  // Only rises count towards Achivement_16: 500, then 60 from 200 to 260, make 560. The drop to
  // 200 takes nothing off.
  for (const int gold : {500, 200, 260}) DataController::Instance().SetGold(gold);

  // Gathers all counters that moved, so a report that reaches a wrong counter fails the comparison
  // too.
  std::map<AchivementID, int> counted;
  for (const auto& definition : Goals().Definitions()) {
    if (ValueOf(definition.id) != 0) counted[definition.id] = ValueOf(definition.id);
  }
  const std::map<AchivementID, int> expected{{Achivement_1, 2},    {Achivement_2, 1},  {Achivement_11, 1},
                                             {Achivement_16, 560}, {Achivement_18, 1}, {Achivement_21, 1},
                                             {Achivement_26, 3}};
  EXPECT_EQ(counted, expected);
}

TEST_F(AchievementsTest, EachFullRoundOfStarsCountsOnce) {
  // Fourteen levels do not make a round. Once all fifteen have three stars, three rounds are due,
  // but a check adds one at most: the count goes from 1 to 2, then to 3, and stays there.
  for (const auto& [last, stars, rounds] :
       {std::tuple{14, 1, 0}, {15, 1, 1}, {15, 1, 1}, {15, 3, 2}, {15, 3, 3}, {15, 3, 3}}) {
    WinUpTo({1, last}, stars);
    Goals().CheckAchivementWinAllChapter(1);
    EXPECT_EQ(ValueOf(Achivement_23), rounds);
  }
}

TEST_F(AchievementsTest, AllThreeTiersAreClaimedByTapsAndKept) {
  const int rubies = DataController::Instance().Ruby();
  EXPECT_FALSE(Goals().CheckAchivementNotification());
  // Far past the highest target, so all three tiers can be claimed at once.
  Goals().AddAchivementProgress(Achivement_22, 1'000'000);
  EXPECT_TRUE(Goals().CheckAchivementNotification());

  ShowPopup<AchivementPanel>();
  game->Wait(0.5);
  const Vec2 claim = FindOnStage<Node>("Achivement_22")->Find("claim")->WorldPosition();
  // Twice as many taps as there are tiers: the spare ones must pay nothing, or the ruby total
  // below is off.
  for (int tap = 0; tap < 6; ++tap) game->TapAt(claim);
  EXPECT_FALSE(Goals().CheckAchivementNotification());

  game->Restart(Driver::Exit::Kill);
  LoadPlayer();
  EXPECT_EQ(DataController::Instance().Ruby(), rubies + 2 + 4 + 8);
  EXPECT_EQ(AchivementController::GetAchivementData(Achivement_22).idDone, 3);
}

TEST_F(AchievementsTest, AFaultyRemoteTableGivesWayToTheBuiltInOne) {
  // The first table has no list at all; the second gives three rewards for two targets.
  for (const char* table :
       {"{}", R"({"Achivement": [{"id": "Achivement_1", "Target": [1, 2], "Reward": [1, 2, 3]}]})"}) {
    FirebaseServiceController::Instance().Activate({{remote_key::kAchievements, table}});
    Goals().LoadDefaultAchievement();
    EXPECT_EQ(Goals().Definitions().size(), 26U) << table;
  }
}

using AchievementsOfTheDiningRoom = DiningTest;

// Whoever leaves counts as looked after, whether or not all their orders came.
TEST_F(AchievementsOfTheDiningRoom, EveryCustomerWhoLeavesIsCounted) {
  Open();
  Seat(0, {kToast});
  Seat(1, {kCoffee});
  EXPECT_TRUE(Serve(kToast));
  // Longer than the second customer's patience, so that one leaves without the coffee. Both then
  // count for Achivement_15, but only the toast counts for Achivement_1.
  game->Wait(kPatience + 5);
  EXPECT_EQ(Tally().totalUnservedCustomer, 1);
  EXPECT_EQ(AchivementController::GetAchivementData(AchivementID::Achivement_15).CurrentValue, 2);
  EXPECT_EQ(AchivementController::GetAchivementData(AchivementID::Achivement_1).CurrentValue, 1);
}

}  // namespace
}  // namespace dravola
