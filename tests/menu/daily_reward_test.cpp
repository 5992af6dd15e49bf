/*
 * Claims the daily rewards from the menu and checks when the calendar moves on, starts over and
 * opens by itself. The clock is moved by hand between claims, since a claim closes the calendar
 * until the next local day.
 */
#include "game/foundation/player/data_controller.h"
#include "game/foundation/remote/firebase_service_controller.h"
#include "game/menu/daily/daily_calendar.h"
#include "game/menu/daily/daily_reward_controller.h"
#include "support/menu_test.h"

namespace dravola {
namespace {

class DailyRewardTest : public MenuTest {
 protected:
  void OpenTray() {
    LaunchMenu({1, 6});
    Press("side/fold");
  }

  // Needs the tray that OpenTray unfolds. Days are counted from 1, as on the buttons.
  void Claim(int day) {
    Press("side/daily");
    Press("daily/day_" + std::to_string(day));
    Press("reward/claim");
  }
};

TEST_F(DailyRewardTest, OneClaimADayGoesThroughFourWeeksAndRoundAgain) {
  OpenTray();
  for (int claimed = 0; claimed < 28; ++claimed) {
    // Claim number 9, counting from 0, falls in week 1 on entry 2, which is the button for day 3.
    ASSERT_EQ(daily_calendar::Week(), claimed / 7);
    EXPECT_FALSE(daily_calendar::RewardOf(daily_calendar::WeekEntries().at(claimed % 7)).Entries().empty());
    Claim(claimed % 7 + 1);
    EXPECT_FALSE(DailyRewardController::CanClaimReward());
    // Days that are missed cost nothing.
    game->JumpClock(DateTime::kSecondsPerDay * (1 + claimed % 3));
  }
  // After 28 claims the week is 0 again and not 4.
  EXPECT_EQ(daily_calendar::Week(), 0);
}

TEST_F(DailyRewardTest, TheNextDayWaitsForLocalMidnight) {
  options.utcOffsetHours = 13;  // 23:00
  OpenTray();
  FirebaseServiceController::Instance().Activate(
      {{remote_key::kDailyRewards,
        R"({"DailyReward":[{"ItemID":100400,"Quantity":7},{"ItemID":121212,"Quantity":1}]})"}});
  const int gold = DataController::Instance().Gold();
  Claim(1);
  EXPECT_EQ(DataController::Instance().Gold(), gold + 7);

  Press("side/daily");
  // Day 1 has been claimed and day 2 is not due, so neither press opens a reward.
  Press("daily/day_1");
  Press("daily/day_2");
  EXPECT_EQ(Stack(), std::vector{UIType::DailyRewardPanel});
  Press("daily/close");

  // One hour takes 23:00 to midnight, and day 2 can be claimed.
  game->JumpClock(3600);
  Claim(2);
  EXPECT_EQ(DataController::MaxEnergy(), 5) << "the calendar does not give that id";
}

TEST_F(DailyRewardTest, ItOpensByItselfFromTheSecondStarOfLevelSix) {
  PreparePlayer({1, 5});
  // The first win on 1-6 is not enough; the same win a second time brings the calendar up.
  ArriveWithWin({1, 6});
  EXPECT_EQ(FindOpenPopup<DailyRewardController>(), nullptr);
  DataController::Instance().SetExperience(0);  // no level-up in between
  ArriveWithWin({1, 6});
  EXPECT_NE(FindOpenPopup<DailyRewardController>(), nullptr);
}

}  // namespace
}  // namespace dravola
