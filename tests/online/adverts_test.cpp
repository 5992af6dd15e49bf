#include "driver/progress.h"
#include "engine/scene/stage.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/player/player_classify_controller.h"
#include "game/foundation/record/save_file.h"
#include "game/foundation/remote/firebase_service_controller.h"
#include "game/foundation/ui_controller.h"
#include "game/online/adverts/ads_controller.h"
#include "game/online/analytics/app_metrica_tracking.h"
#include "hosts/standins/tip_adverts.h"
#include "platform/settings.h"
#include "support/game_test.h"

namespace dravola {
namespace {

using Texts = std::vector<std::string>;

class Adverts : public GameTest {
 protected:
  void SetUp() override {
    LaunchEmpty();
    WinUpTo({1, 3});
    // Each entry is name, quota and cooldown in seconds: x2Win allows two views, 600 seconds
    // apart. The counters are reset after the limits are in place, so they start out for this
    // list.
    Limit({{"x2Win", 2, 600}, {kNoInterstitialPlacement, 3, 1800}});
    Ads().ResetData();
    game->Wait(0.5);
  }

  // Fills the slots of every player class with the same values, so the result does not depend on
  // the class the player falls into, and InitAds then takes the new settings up. It has to be
  // called again after a restart.
  static void Limit(const std::vector<AdsSetting>& placements, AdsFullCondition condition = {}) {
    PlayerClassifyData& classes = PlayerClassifyController::Instance().playerClassifyData;
    classes.adsSettingsCollection.fill({placements});
    classes.adsFullConditions.fill(condition);
    Ads().InitAds();
  }

  static AdsController& Ads() { return AdsController::Instance(); }
  static TipAdverts& Mediation() { return *FindOnStage<TipAdverts>(); }
  std::function<void()> Note(std::string what) {
    return [this, what = std::move(what)] { calls.push_back(what); };
  }

  Texts calls;
};

TEST_F(Adverts, APlacementKeepsToItsCooldownAndQuotaAcrossRestarts) {
  Ads().OnWatchAdsCompleted("x2Win");
  // 450 of the 600 seconds keep the placement shut; 151 more make 601 and open it. The reported
  // cooldown is 1 rather than 0 even when the placement is open.
  game->JumpClock(450);
  EXPECT_FALSE(Ads().CanShowAds("x2Win"));
  EXPECT_EQ(Ads().GetAdsCooldown("x2Win"), 2);
  game->JumpClock(151);
  EXPECT_TRUE(Ads().CanShowAds("x2Win"));
  EXPECT_EQ(Ads().GetAdsCooldown("x2Win"), 1);
  // The second view uses up the quota of two, so from here on the short cooldown no longer
  // decides.
  Ads().OnWatchAdsCompleted("x2Win");

  game->Restart(Driver::Exit::Kill);
  // The new entry moves x2Win from first to second place, so its saved counters must be found by
  // name and not by position.
  Limit({{"new", 1, 60}, {"x2Win", 2, 600}, {kNoInterstitialPlacement, 3, 1800}});
  // The used-up quota still holds after 64,790 seconds and is free 20 seconds later, which puts
  // the end of the wait near 64,800.
  game->JumpClock(64'790);
  EXPECT_FALSE(Ads().CanShowAds("x2Win")) << "a longer list keeps the counters";
  EXPECT_TRUE(Ads().CanShowAds("new"));
  game->JumpClock(20);
  EXPECT_TRUE(Ads().CanShowAds("x2Win"));

  Ads().OnWatchAdsCompleted("unlisted");
  // A placement that is not in the list has no limit, so a view does not close it.
  EXPECT_TRUE(Ads().CanShowAds("unlisted"));
}

TEST_F(Adverts, ADamagedCountersFileIsReplaced) {
  // This cannot be parsed. Loading must name the file in the log and write a fresh one at once,
  // with the counts back at zero.
  WriteSaveFile("ads_data.dat", "{oops");
  Ads().LoadAdsData();
  EXPECT_TRUE(Logged("ads_data.dat"));
  EXPECT_TRUE(ReadSaveFile("ads_data.dat")->starts_with(R"({"adsCollection":[{"adsName":"x2Win","adsCount":0,)"));
}

TEST_F(Adverts, OnlyAVideoWatchedToItsEndIsRewardedAndCounted) {
  // The whole exchange runs with the game clock stopped, so neither the reward nor the reports may
  // depend on game time.
  Time::SetScale(0);
  Mediation().revenue = 0.75;
  Ads().WatchVideo("x2Win", "win_panel", Note("reward"), Note("none"));
  SkipAdvert();
  // A skipped video costs neither a view nor a cooldown.
  EXPECT_TRUE(Ads().CanOfferVideo("x2Win"));

  Mediation().failsToShow = true;
  Ads().WatchVideo("x2Win", "win_panel", Note("reward"), Note("none"));
  game->Wait(0.5);
  Mediation().failsToShow = false;

  // The view is reported once the reward has been granted.
  Ads().WatchVideo(
      "x2Win", "win_panel", [this] { calls.push_back(Events("ads_viewed").empty() ? "reward" : "reported early"); },
      Note("none"));
  WatchAdvert();
  EXPECT_EQ(calls, (Texts{"none", "none", "reward"}));
  // Only the third video was watched to its end, and it alone starts the cooldown.
  EXPECT_FALSE(Ads().CanOfferVideo("x2Win"));
  EXPECT_EQ(Events("ads_viewed"), Texts{R"({"source":"x2win"})"});
  ASSERT_EQ(Events("ad_impression").size(), 1);
  EXPECT_TRUE(Events("ad_impression")[0].ends_with(R"("currency":"USD","value":0.75})"));
}

TEST_F(Adverts, ThePlainVideoCallClosesAfterARewardOrWithNoVideoButNotAfterASkip) {
  Texts outcomes;
  AppMetricaTracking::Instance().reported.Connect(ActiveScene(), [&](const auto&, const AnalyticsParameters& set) {
    // The third parameter of each report holds the outcome.
    outcomes.push_back(std::get<std::string>(set.at(2).value));
  });
  Ads().ShowVideoReward(Note("reward"), Note("closed"), "shop");
  WatchAdvert();
  // One video is loaded already, so the next call can still show it; the call after that finds
  // none.
  Mediation().failsToLoad = true;
  Ads().ShowVideoReward(Note("reward"), Note("closed"), "shop");
  SkipAdvert();
  EXPECT_EQ(calls, (Texts{"reward", "closed"}));

  // With no video to show, the closing callback runs inside the call, before any frame passes.
  Ads().ShowVideoReward(Note("reward"), Note("closed at once"), "shop");
  EXPECT_EQ(calls.back(), "closed at once");
  game->Wait(0.2);
  EXPECT_EQ(outcomes, (Texts{"start", "watched", "start", "fail"}));
}

TEST_F(Adverts, FailedLoadsBackOffUntilOneSucceeds) {
  std::vector<long> failures;
  const double start = Time::Now();
  Mediation().reported.Connect(ActiveScene(), [&](const AdEvent& event) {
    // Rounded down to whole seconds, so a failure that arrives a frame or so late still counts for
    // its second.
    if (event.kind == AdEvent::Kind::LoadFailed) failures.push_back(std::lround(std::floor(Time::Now() - start)));
  });
  Mediation().failsToLoad = Mediation().failsToShow = true;
  // Failing to show the video that was ready starts the series of failing loads.
  Ads().ShowVideoReward({}, {}, "shop");
  game->Wait(192);
  // The gaps are 2, 4, 8, 16, 32, 64 and 64 seconds: each doubles the one before, up to 64.
  EXPECT_EQ(failures, (std::vector<long>{0, 2, 6, 14, 30, 62, 126, 190}));

  Mediation().failsToLoad = false;
  // 64 seconds is the longest gap, so a retry is sure to fall within this wait and succeed.
  game->Wait(64);
  Mediation().failsToLoad = true;
  failures.clear();
  Ads().ShowVideoReward({}, {}, "shop");
  game->Wait(3);
  // Failures at 0 and 2 seconds show that the success put the delay back to its shortest.
  EXPECT_EQ(failures.size(), 2);
}

TEST(InterstitialPacing, SkipsEarlyLevelsAndMomentsAndKeepsItsGap) {
  InterstitialPacing pacing;
  pacing.condition = {.Chap = 1, .Level = 10, .PauseCount = -1, .FailCount = 1, .WinCount = 2, .TimeCheck = 100};
  // Makes six attempts in a row and draws them as text, X for one allowed and a dot for one
  // refused.
  const auto run = [&pacing](int chap, int level, AdMoment moment, double time) {
    std::string shown;
    for (int i = 0; i < 6; ++i) shown += pacing.Allows(chap, level, moment, time) ? 'X' : '.';
    return shown;
  };
  EXPECT_EQ(run(1, 9, AdMoment::Win, 0), "......");
  // WinCount 2 lets two wins pass and allows the third. The six attempts at level 9 were not
  // counted, or the first one here would be an X.
  EXPECT_EQ(run(1, 10, AdMoment::Win, 0), "..X..X");
  // A later chapter passes whatever its level, so 2-1 is allowed although 1 is below 10.
  EXPECT_EQ(run(2, 1, AdMoment::Fail, 0), ".X.X.X");
  // -1 turns the moment off.
  EXPECT_EQ(run(2, 1, AdMoment::Pause, 0), "......");
  pacing.RestartGap(50);
  // The gap started at 50 and must be longer than 100 seconds: at 150 it is exactly 100 and
  // refuses, at 151 it allows.
  EXPECT_EQ(run(2, 1, AdMoment::Win, 150), "......");
  pacing.Allows(2, 1, AdMoment::Win, 151);
  // With the counts cleared, the next run begins with two refusals again.
  pacing.RestartLevelCounts();
  EXPECT_EQ(run(2, 1, AdMoment::Win, 151), "..X..X");
}

// A class may show none at a pause, and the next class count on the pauses that went by.
TEST(InterstitialPacing, PausesCountWhereNoneMayShow) {
  InterstitialPacing pacing;
  pacing.condition.PauseCount = -1;
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(pacing.Allows(2, 1, AdMoment::Pause, 0));
  // The three refused pauses were counted, so the first attempt under the new limit is allowed at
  // once, and then three must pass before the next.
  pacing.condition.PauseCount = 3;
  std::string shown;
  for (int i = 0; i < 5; ++i) shown += pacing.Allows(2, 1, AdMoment::Pause, 0) ? 'X' : '.';
  EXPECT_EQ(shown, "X...X");
}

TEST_F(Adverts, PayersAndThoseWhoWatchedForItAreSparedInterstitials) {
  const auto isAllowed = [] { return Ads().CanShowIntersAds(2, 1, AdMoment::Win); };
  EXPECT_TRUE(isAllowed());
  DataController::Instance().SetRemoveAds(1);
  EXPECT_FALSE(isAllowed());
  DataController::Instance().SetRemoveAds(0);
  // What the player has spent decides here: 5.99 spares them interstitials, 5.98 does not.
  Settings::Instance().SetFloat(stored::kIapValue, 5.99f);
  EXPECT_FALSE(isAllowed());
  Settings::Instance().SetFloat(stored::kIapValue, 5.98f);
  // Watching this video buys 1800 seconds without interstitials, and they return after 1801.
  Ads().OnWatchAdsCompleted(kNoInterstitialPlacement);
  EXPECT_FALSE(isAllowed());
  game->JumpClock(1801);
  EXPECT_TRUE(isAllowed());
}

TEST_F(Adverts, AnInterstitialCarriesOnExactlyOnceHoweverItEnds) {
  // The events name this as their source, not the "win_panel" passed to the call.
  DataController::Instance().posiAdsShow = "WinPanel";
  // This note must not turn up in the calls: the open advert takes the back key before the game
  // does.
  UIController::Instance().HandleBackKey(ActiveScene(), Note("the game got the back key"));
  Ads().OfferInterstitial(2, 1, AdMoment::Win, "win_panel", Note("closed"));
  Press("advert/tip");
  // A tap on the advert is reported as a click but does not close it, so the game does not carry
  // on yet.
  EXPECT_TRUE(calls.empty());
  game->Back();
  game->Wait(0.5);
  EXPECT_EQ(Events("ad_inter_show"), Texts{R"({"source":"WinPanel"})"});
  EXPECT_EQ(Events("ad_inter_click"), Texts{R"({"source":"WinPanel"})"});

  // Both flags are needed: the loaded advert fails to show, and no other can be loaded in its
  // place, so the next request finds none.
  Mediation().failsToShow = Mediation().failsToLoad = true;
  Ads().ShowInterstitial(Note("failed"), "win_panel");
  game->Wait(0.5);
  EXPECT_EQ(Events("ad_inter_show_fail"), Texts{R"({"source":"WinPanel","level_name":"1_1_)" +
                                                std::to_string(DataController::Instance().GetLevelState(1, 1)) +
                                                R"(","errormsg":"Cannot display"})"});
  Ads().ShowInterstitial(Note("not loaded"), "win_panel");
  game->SetNetwork(false);
  Ads().ShowInterstitial(Note("offline"), "win_panel");
  game->SetNetwork(true);
  FirebaseServiceController::Instance().Activate({{"show_interstitial", "0"}});
  Ads().ShowInterstitial(Note("switched off"), "win_panel");

  // Closed, failed, not loaded, offline and switched off each run their callback once, so the game
  // cannot get stuck waiting or go on twice.
  EXPECT_EQ(calls, (Texts{"closed", "failed", "not loaded", "offline", "switched off"}));
  EXPECT_EQ(Ads().InterstitialDisplayedCount(), 3);
}

}  // namespace
}  // namespace dravola
