// The settings, and the small pop-ups that they lead to.
#include "platform/settings.h"

#include "engine/text/localization.h"
#include "game/foundation/audio_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/remote/firebase_service_controller.h"
#include "game/foundation/scenes/scene_controller.h"
#include "game/goals/achivement_controller.h"
#include "game/menu/account/login_panel_controller.h"
#include "game/menu/feedback/update_version_panel.h"
#include "game/online/adverts/ads_controller.h"
#include "game/shop/store/iap_silent_processer.h"
#include "support/menu_test.h"

namespace dravola {
namespace {

DataController& Player() { return DataController::Instance(); }

// Fixture for the tests below. The deployment values are set in the constructor, so they are in
// place before a test starts the menu, and tests compare the links that the game opened with these
// same values.
class SettingsPanel : public MenuTest {
 protected:
  SettingsPanel() {
    options.deployment = {{"store.url", "https://store.example"},
                          {"subscribe.url", "https://news.example"},
                          {"support.address", "help@example.org"}};
  }

  void OpenSettings() {
    LaunchMenu();
    Press("avatar");
  }

  // The first wait sees the scene switch begin. Without it, the second would pass at once, while
  // the old scene is still up. The last wait gives the new menu time to settle before the next
  // press.
  void AwaitReload() {
    ASSERT_TRUE(game->WaitUntil([] { return SceneController::Instance().IsSwitching(); }, 60));
    game->WaitUntil([] { return !SceneController::Instance().IsSwitching(); });
    game->Wait(1.5);
  }

  // Needs the settings open, and returns in the reloaded menu, where a caller has to press the
  // avatar again to get back to them.
  void SignIn() {
    Press("settings/sign_in");
    Press("login/connect");
    game->Wait(0.5);
    game->Type("ada");
    Press("sign_in/confirm");
    AwaitReload();
  }
};

TEST_F(SettingsPanel, EveryPanelClosesByItsButtonAndByTheBackKey) {
  struct Way {
    std::vector<const char*> taps;
    const char* close;
    // The stack expected once the panel has closed: empty when it was opened from the bare menu,
    // the settings when it lay over them.
    std::vector<UIType> left{};
  };
  const std::vector settings{UIType::SettingPanel};
  const Way ways[]{{{"side/settings"}, "settings/close"},
                   {{"side/daily"}, "daily/close"},
                   {{"side/achievements"}, "close"},
                   {{"no_ads_offer"}, "no_ads/close"},
                   {{"add_energy"}, "energy/close"},
                   {{"avatar", "settings/sign_in"}, "login/close"},
                   {{"avatar", "settings/gift_code"}, "gift_code/close"},
                   {{"avatar", "settings/language"}, "languages/close", settings},
                   {{"avatar", "settings/subscribe"}, "newsletter/close", settings},
                   {{"avatar", "settings/rate"}, "rate/close", settings},
                   {{"avatar", "settings/rate", "rate/feedback"}, "feedback/close", settings}};
  PreparePlayer({1, 6});
  // The list below taps the no-ads offer and the energy button, so the record is made ready for
  // both before the menu is entered.
  Player().GetGameData().canShowRemoveAds = 1;
  Player().SetEnergy(0);
  EnterMenu();
  // Unfolded once for the whole loop; the ways through the side buttons count on it staying open.
  Press("side/fold");
  game->Wait(0.5);

  for (const Way& way : ways) {
    // Each way is walked twice, by its button and then by the back key, and both passes have to
    // start from the bare menu.
    for (const bool byKey : {false, true}) {
      SCOPED_TRACE(way.close);
      for (const char* tap : way.taps) Press(tap);
      // One panel more than what stays behind. For the feedback way that is 1 + 1 = 2 after three
      // taps: the feedback panel has replaced the rating panel instead of lying over it.
      EXPECT_EQ(Stack().size(), way.left.size() + 1);
      for (const auto& [text, overflow] : game->Texts()) EXPECT_FALSE(overflow) << text;
      byKey ? game->Back() : game->Tap(way.close);
      game->Wait(0.5);
      // Stops the test here, since the next way would otherwise start under a panel that is still
      // open.
      ASSERT_EQ(Stack(), way.left);
      if (!way.left.empty()) Press("settings/close");
    }
  }
}

TEST_F(SettingsPanel, TheAchievementsDotGoesOnceTheyAreSeenAndTheFoldDotOnceNothingWaits) {
  PreparePlayer();
  AchivementController::Instance().AddAchivementProgress(AchivementID::Achivement_22, 1'000'000);
  EnterMenu();
  // Only what is active is found.
  const auto dotShows = [](std::string_view button) {
    // Both buttons have a child called "dot", so the search goes through the button first.
    return FindOnStage<Node>("side")->Find<Node>(button)->Find<Node>("dot") != nullptr;
  };
  Press("side/fold");
  game->Wait(0.5);
  EXPECT_TRUE(dotShows("fold"));
  EXPECT_TRUE(dotShows("achievements"));

  // Opening the panel is enough to clear its own button's dot. The fold's dot stays, because the
  // reward is still unclaimed.
  Press("side/achievements");
  EXPECT_FALSE(dotShows("achievements"));
  EXPECT_TRUE(dotShows("fold"));
  Press("close");
  EXPECT_FALSE(dotShows("achievements"));

  Press("side/achievements");
  // The position is read once, and all six taps land on it, whatever the claims change in the row.
  const Vec2 claim = FindOnStage<Node>("Achivement_22")->Find("claim")->WorldPosition();
  for (int tap = 0; tap < 6; ++tap) game->TapAt(claim);
  EXPECT_FALSE(dotShows("fold"));
}

TEST_F(SettingsPanel, ChoicesLastBeyondTheRun) {
  // An empty set of texts gives the language a file to load; it has to be among the options before
  // the menu starts.
  options.extraAssets = {{"lang/KR.json", "{}"}};
  OpenSettings();
  Press("settings/music");
  Press("settings/language");
  Press("languages/Korean");
  Press("languages/close");
  EXPECT_TRUE(Shows("KR"));

  // After the restart the choices can only come from what was stored. The sound effects were not
  // touched, so they also show that switching the music off leaves them on.
  game->Restart();
  EXPECT_EQ(Localization::Instance().Current().name, "Korean");
  EXPECT_FALSE(AudioController::Instance().Music());
  EXPECT_TRUE(AudioController::Instance().SFX());
}

TEST_F(SettingsPanel, TheUserIdCannotAddToTheMail) {
  OpenSettings();
  // The space, ampersand and equals sign must arrive as %20, %26 and %3D; a bare ampersand would
  // begin a new field of the mail link.
  Player().SaveUserID("a b&bcc=x");
  Press("settings/contact");
  Press("settings/rate");
  Press("rate/feedback");
  Press("feedback/send");

  const std::string head = "mailto:help@example.org?subject=Dazozod%20Dravola%20Feedback_id_a%20b%26bcc%3Dx";
  ASSERT_EQ(game->OpenedLinks().size(), 2);
  // The contact link goes on after the id, so only its beginning is compared; the feedback link is
  // compared whole.
  EXPECT_TRUE(game->OpenedLinks()[0].starts_with(head + "_"));
  EXPECT_EQ(game->OpenedLinks()[1], head + "&body=Your%20feedback%20here:");
}

TEST_F(SettingsPanel, FiveStarsLeadToTheStoreAndFewerToFeedback) {
  OpenSettings();
  FirebaseServiceController::Instance().Activate({{remote_key::kRating, "0"}});
  Press("settings/rate");
  EXPECT_FALSE(game->CanTap("rate/continue"));
  Press("star_3");
  Press("rate/continue");
  EXPECT_EQ(Stack(), (std::vector{UIType::SettingPanel, UIType::FeedBackPanel}));
  EXPECT_EQ(Settings::Instance().GetInt("rating"), 3);

  Press("feedback/close");
  Press("settings/rate");
  Press("star_5");
  Press("rate/continue");
  // Exactly one link in the list also shows that the three-star rating opened none.
  EXPECT_EQ(game->OpenedLinks(), std::vector<std::string>{"https://store.example"});
}

TEST_F(SettingsPanel, SubscribingNeedsConsent) {
  OpenSettings();
  Press("settings/subscribe");
  EXPECT_FALSE(game->CanTap("newsletter/subscribe"));
  Press("newsletter/consent");
  Press("newsletter/subscribe");
  EXPECT_EQ(game->OpenedLinks(), std::vector<std::string>{"https://news.example"});
  // A second press withdraws the consent, in the panel that stayed open after subscribing.
  Press("newsletter/consent");
  EXPECT_FALSE(game->CanTap("newsletter/subscribe"));
}

TEST_F(SettingsPanel, SigningInPaysOnceAndSigningOutWorksAfterATryOffline) {
  OpenSettings();
  // Both sign-ins are measured against this one balance, so a second payment would show as 100
  // more instead of 50.
  const int rubies = Player().Ruby();
  SignIn();
  Press("login/claim");
  EXPECT_EQ(Player().Ruby(), rubies + 50);
  EXPECT_TRUE(Player().IsUnlimitedEnergy());

  Press("avatar");
  game->SetNetwork(false);
  Press("settings/sign_out");
  Press("no_internet/ok");
  EXPECT_TRUE(HasAccountLogin());
  game->SetNetwork(true);
  // The failed try left the login and the settings panel as they were, so the button is tapped
  // again without reopening anything.
  game->Tap("settings/sign_out");
  AwaitReload();
  EXPECT_FALSE(HasAccountLogin());
  EXPECT_EQ(Stack(), std::vector{UIType::LogoutPanel});

  Press("account_notice/ok");
  Press("avatar");
  SignIn();
  EXPECT_TRUE(HasAccountLogin());
  EXPECT_FALSE(LoginPanelController::IsRewardWaiting());
  EXPECT_EQ(Player().Ruby(), rubies + 50);
}

TEST_F(SettingsPanel, AnObligatoryUpdateShowsOnceAndOnlyTheBackKeyClosesIt) {
  options.extraAssets = {{"text/version_data.json", R"({"androidVersion":"99.0.0","iosVersion":"99.0.0"})"},
                         {"text/new_update.json", R"({"show":true,"obligatory":true})"}};
  PreparePlayer();
  Settings::Instance().SetInt(stored::kFirstPlay, 1);
  // No chapter is current, so the menu does not start as if back from a level.
  Player().currentChapter = -1;
  Arrive();
  Press("update/store");
  EXPECT_EQ(game->OpenedLinks(), std::vector<std::string>{"https://store.example"});
  EXPECT_FALSE(game->CanTap("update/close"));
  // The store button leaves the prompt open and its close button cannot be tapped, so the back key
  // is the way out.
  game->Back();
  EXPECT_EQ(FindOpenPopup<UpdateVersionPanel>(), nullptr);
  // A second arrival in the same run, with the update still due, must not bring the prompt back.
  Arrive();
  EXPECT_EQ(FindOpenPopup<UpdateVersionPanel>(), nullptr);
}

TEST_F(SettingsPanel, TheNoAdsOfferComesBackADayAfterItsVideoUntilItIsBought) {
  PreparePlayer();
  Player().GetGameData().canShowRemoveAds = 1;
  EnterMenu();
  game->Wait(1);
  Press("no_ads_offer");
  Press("no_ads/video");
  WatchAdvert();
  EXPECT_FALSE(game->CanTap("no_ads_offer"));
  EXPECT_FALSE(AdsController::Instance().CanShowAds(kNoInterstitialPlacement));

  // With the flag that first brought the offer cleared, its return can only come from the time
  // that has passed.
  Player().GetGameData().canShowRemoveAds = 0;
  const auto isOfferedAfter = [this](double hours) {
    game->JumpClock(hours * 3600);
    EnterMenu();
    return game->CanTap("no_ads_offer");
  };
  EXPECT_FALSE(isOfferedAfter(23));
  // The jumps add up: 23 hours is still short of a day, and 2 more make 25.
  EXPECT_TRUE(isOfferedAfter(2));

  Press("no_ads_offer");
  IAPSilentProcesser::Instance().BeginProcessing();
  Press("no_ads/buy");
  Press("store/buy");
  game->Wait(1);
  Press("no_ads/close");
  EXPECT_FALSE(game->CanTap("no_ads_offer"));
  // No time passes here; the menu is only entered again, to show that the purchase outlasts the
  // visit.
  EXPECT_FALSE(isOfferedAfter(0));
}

}  // namespace
}  // namespace dravola
