/*
 * Checks which events and user properties reach the analytics record, when they are sent, and what
 * becomes of them when the game restarts or the service is down. Some tests stop or jump the clock
 * to separate the moment of the call from the moment of the report, and others restart the game to
 * see what the file has kept.
 */
#include "driver/progress.h"
#include "engine/scene/stage.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/scenes/scene_controller.h"
#include "game/online/analytics/firebase_trackings.h"
#include "hosts/standins/file_analytics.h"
#include "platform/files.h"
#include "support/game_test.h"

namespace dravola {
namespace {

using AnalyticsTest = GameTest;
using Texts = std::vector<std::string>;

TEST_F(AnalyticsTest, AReportWaitsForTheGameToMoveAndReadsItsSourceThen) {
  LaunchEmpty();
  LoadPlayer();
  // With the clock stopped the piggy report is held back, while the ruby report goes out
  // regardless.
  Time::SetScale(0);
  FirebaseTrackings::Instance().LogEventPiggy(40);
  FirebaseTrackings::Instance().LogEventEarnRuby(5, "buy_IAP");
  game->Wait(1);
  EXPECT_EQ(Events("tracking_piggy"), Texts{});
  EXPECT_EQ(Events("earn_virtual_currency"),
            Texts{R"({"virtual_currency_name":"ruby","value":5,"item_name":"buy_IAP"})"});

  // The level changes between call and report. "piggy2" shows that the source is read when the
  // report is sent, while the value 40 was fixed by the call.
  DataController::Instance().SetPbLevel(2);
  Time::SetScale(1);
  game->Wait(0.2);
  EXPECT_EQ(Events("tracking_piggy"), Texts{R"({"source":"piggy2","value":40})"});
}

TEST_F(AnalyticsTest, RetentionCountsEachDayOfPlayOnce) {
  const auto reportedAtStart = [this] {
    game->Wait(5);
    return UserProperty("days_played") + "/" + UserProperty("retent_type");
  };
  Launch();
  EXPECT_EQ(reportedAtStart(), "1/0");
  // 73 hours later is the second day played and three days after the first, so "2/3". One hour
  // more stays on the same day and reports nothing, and another 24 hours give "3/4".
  for (const auto& [hoursLater, expected] : {std::pair{73, "2/3"}, {1, "/"}, {24, "3/4"}}) {
    game->JumpClock(hoursLater * 3600);
    game->Restart();
    EXPECT_EQ(reportedAtStart(), expected);
  }
}

TEST_F(AnalyticsTest, TheFileKeepsTheLatestLinesWithinItsBound) {
  LaunchEmpty();
  for (int i = 0; i < 400; ++i) Analytics::Instance().LogEvent("filler", {{"n", i}, {"text", std::string(1000, 'x')}});
  game->Restart();
  Analytics::Instance().LogEvent("next_run");
  game->Restart();

  const std::string file = Files::Instance().Read(FileAnalytics::kFile).value();
  EXPECT_LE(file.size(), FileAnalytics::kMostBytes);
  // Old lines are dropped whole: the file still begins at the start of a line.
  EXPECT_TRUE(file.starts_with(R"({"event":"filler")"));
  EXPECT_LT(file.find(R"("n":399)"), file.find("next_run"));
  // Needed besides the comparison above: a failed find returns npos, the largest value, which
  // would let that comparison pass.
  EXPECT_NE(file.find("next_run"), std::string::npos);
}

TEST_F(AnalyticsTest, WhatIsReportedWhileTheServiceIsDownIsLostAndTheGameGoesOn) {
  Launch();
  FileAnalytics& service = *FindOnStage<FileAnalytics>();
  service.isDown = true;
  Press("play");
  ASSERT_TRUE(game->WaitUntil([this] { return game->Scene() == scene::kFirstLevel; }, 10));
  game->Wait(5);
  EXPECT_EQ(UserProperty("paying_type"), "");
  EXPECT_EQ(Events("tutorial_begin"), Texts{});

  service.isDown = false;
  FirebaseTrackings::Instance().LogEventEarnRuby(5, "buy_IAP");
  game->Wait(5);
  EXPECT_EQ(game->Scene(), scene::kFirstLevel);
  // Reports made while the service was down are not queued, so its return brings nothing back.
  EXPECT_EQ(Events("tutorial_begin"), Texts{});
  EXPECT_EQ(Events("earn_virtual_currency"),
            Texts{R"({"virtual_currency_name":"ruby","value":5,"item_name":"buy_IAP"})"});
  game->Restart();
  // Looks at the file itself after another start, where a late write of the lost property would
  // show.
  EXPECT_EQ(Files::Instance().Read(FileAnalytics::kFile).value().find("paying_type"), std::string::npos);
}

}  // namespace
}  // namespace dravola
