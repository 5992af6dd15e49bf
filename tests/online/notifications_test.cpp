#include "driver/progress.h"
#include "engine/scene/stage.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/scenes/scene_controller.h"
#include "game/online/notifications/push_notification.h"
#include "hosts/standins/file_notifications.h"
#include "platform/settings.h"
#include "support/game_test.h"

namespace dravola {
namespace {

// March("02T08:30") is 2026-03-02T08:30:00.
DateTime March(const std::string& dayAndTime) { return DateTime::FromIso("2026-03-" + dayAndTime + ":00").value(); }

// Cuts each time to day, hour and minute: 2026-03-02T08:00:00 becomes 02T08:00. The order is that
// of the plan, so the extra notices stand last even when they are due first.
std::string Plan(const PlayerOutlook& outlook) {
  std::string text;
  for (const PlannedNotice& notice : PlanNotices(outlook)) {
    text += NameOf(notice.type) + "@" + notice.time.ToIso().substr(8, 8) + " ";
  }
  return text;
}

TEST(NotificationPlan, FillsSixSlotsThenAddsEnergyAndTheTruck) {
  // At 08:30 the slot of 08:00 is over but still planned.
  EXPECT_EQ(Plan({March("02T08:30"), 3, 5}),
            "DailyMorning@02T08:00 DailyLogin@02T12:00 DailyNight@02T19:00 Next12hour@03T08:00 Next24Hour@04T12:00 "
            "Next48hour@05T08:00 ");
  // At 20:00 the day's last slot, 19:00, is over, so all six move on by a day.
  EXPECT_EQ(Plan({March("02T20:00"), 2, 5}),
            "DailyMorning@03T08:00 DailyLogin@03T12:00 DailyNight@03T19:00 Next12hour@04T08:00 Next24Hour@05T12:00 "
            "Next48hour@06T08:00 Energ@02T21:30 ");
  // 7200 seconds after 07:00 is 09:00, the extra IceCream at the end. The pack's time, 08:29 on
  // the 3rd, turns the 08:00 slot of that day into "package".
  EXPECT_EQ(Plan({March("02T07:00"), 5, 5, 7200, March("03T08:29")}),
            "DailyMorning@02T08:00 IceCream@02T12:00 DailyNight@02T19:00 package@03T08:00 Next24Hour@04T12:00 "
            "Next48hour@05T08:00 IceCream@02T09:00 ");
  // With 300 seconds there is no extra notice at 07:05, though IceCream still takes the noon slot.
  EXPECT_EQ(Plan({March("02T07:00"), 5, 5, 300, March("02T08:00")}),
            "package@02T08:00 IceCream@02T12:00 DailyNight@02T19:00 Next12hour@03T08:00 Next24Hour@04T12:00 "
            "Next48hour@05T08:00 ");
}

class Notifications : public GameTest {
 protected:
  static const std::map<int, Notification>& Pending() { return FindOnStage<FileNotifications>()->Pending(); }
};

TEST_F(Notifications, AreScheduledOncePerRunOnTheLocalClock) {
  // 18:00 UTC is 20:00 on the local clock, past the last slot, so the first reminder falls on
  // Sunday the 8th at 08:00 local time.
  options.utc = March("07T18:00");  // a Saturday
  options.utcOffsetHours = 2;
  LaunchEmpty();
  WinUpTo({1, 7});
  DataController::Instance().SetEnergy(1);
  Settings::Instance().SetFloat(stored::kStarterPackStamp, static_cast<float>(ToStamp(March("05T10:00"))));
  PushNotification::Instance().SetUpNotification();

  EXPECT_EQ(Pending().at(4).title, "Weekend brunch!");
  EXPECT_EQ(Pending().at(4).deliveryTime, March("08T08:00"));
  EXPECT_EQ(Pending().at(1).deliveryTime, March("08T12:00"));
  EXPECT_EQ(Pending().at(2).data, "Energ");

  // Cancelled by hand, number 2 would be back if the second call scheduled anything.
  PushNotification::Instance().CancelNotification(2);
  PushNotification::Instance().SetUpNotification();
  EXPECT_FALSE(Pending().contains(2));
}

TEST_F(Notifications, QuittingOnTheTitleScreenSchedulesOnlyRemindersThatLieAhead) {
  options.utc = March("02T08:30");
  Launch();
  game->Restart();
  const std::string schedule = Files::Instance().Read(FileNotifications::kFile).value();
  EXPECT_NE(schedule.find("DailyNight"), std::string::npos);
  EXPECT_EQ(schedule.find("DailyMorning"), std::string::npos);
  EXPECT_EQ(schedule.find("Energ"), std::string::npos);

  FindOnStage<FileNotifications>()->openedThrough = "DailyNight";
  game->Wait(1.5);
  EXPECT_EQ(Events("track_push_local"), std::vector<std::string>{R"({"type_push":"DailyNight"})"});
}

TEST_F(Notifications, OneThatTheDeviceCannotCreateIsSkippedAndTheGameGoesOn) {
  options.utc = March("02T07:00");
  Launch();
  // Set before leaving the title screen, since starting to play is what schedules the notices
  // here.
  FindOnStage<FileNotifications>()->cannotCreate = {5};
  Press("play");
  ASSERT_TRUE(game->WaitUntil([this] { return game->Scene() == scene::kFirstLevel; }, 10));

  std::vector<int> ids;
  for (const auto& [id, notice] : Pending()) ids.push_back(id);
  // The numbers after 5 are there, so one refusal does not end the scheduling of the rest.
  EXPECT_EQ(ids, (std::vector{4, 6, 7, 8, 10}));
  EXPECT_TRUE(Logged("could not create notification 5"));
  game->Wait(5);
  EXPECT_EQ(game->Scene(), scene::kFirstLevel);
}

}  // namespace
}  // namespace dravola
