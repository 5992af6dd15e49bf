/*
 * Starts the game with chosen clocks, time zones and first scenes, and checks which scene comes
 * next, what is stored and what the title shows. Each test sets `options` first and launches
 * afterwards, because a launch builds its driver from them. Scene changes are waited for rather
 * than timed, and the fixture's destructor adds a check for missing pictures and texts.
 */
#include "engine/draw/image.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/scenes/scene_controller.h"
#include "game/startup/gdpr_popup.h"
#include "game/startup/loading_scene_controller.h"
#include "game/startup/login_controller.h"
#include "platform/settings.h"
#include "support/game_test.h"

namespace dravola {
namespace {

class StartUp : public GameTest {
 protected:
  // The assertion leaves only this helper when the title is not reached; the calling test goes on
  // to its next line.
  void OpenTitle() {
    Launch();
    ASSERT_TRUE(Reaches(scene::kLogin));
  }

  bool Reaches(const std::string& name) {
    return game->WaitUntil([&] { return game->Scene() == name; }, 10);
  }

  static bool ShowsPicture(std::string_view picture) {
    return std::ranges::any_of(FindAllOnStage<Image>(), [=](Image* image) { return image->PictureName() == picture; });
  }
};

TEST_F(StartUp, ANewPlayerGoesToTheFirstLevelAndAReturningOneToTheMenu) {
  // West of where consent is asked.
  options.utcOffsetHours = -1;
  // Puts empty scenes in for those not registered, so that Play has somewhere to lead. The check
  // for a registered name lets the same steps run again after the restart.
  const auto play = [this] {
    for (const char* name : {scene::kFirstLevel, scene::kMainMenu}) {
      if (!Scenes::Instance().IsRegistered(name)) Scenes::Instance().Register(name, [](Node&) {});
    }
    Press("play");
  };
  Launch();
  game->Wait(3.9);
  EXPECT_EQ(game->Scene(), scene::kSplash);
  play();
  ASSERT_TRUE(Reaches(scene::kFirstLevel));
  const Settings& settings = Settings::Instance();
  EXPECT_EQ(settings.GetInt(stored::kLoginType), kGuestLogin);
  EXPECT_EQ(settings.GetInt(stored::kFirstPlay), 1);
  EXPECT_EQ(settings.GetInt(stored::kMaxEnergy), 5);
  EXPECT_EQ(settings.GetString(stored::kLanguageCode), "EN");
  EXPECT_EQ(DataController::Instance().GetGameData().userID, "");

  DataController::Instance().SetLevelState(1, 1, 1);
  DataController::Instance().SetRuby(12);
  // Saved by hand because the game is killed next. The 12 rubies read back in the menu show that
  // the record came from the folder.
  DataController::Instance().SaveData(false);
  game->Restart(Driver::Exit::Kill);
  play();
  ASSERT_TRUE(Reaches(scene::kMainMenu));
  EXPECT_EQ(DataController::Instance().Ruby(), 12);
}

// The days are local ones. At two hours east, 21:00 UTC on 30 November is 23:00 the same day, so
// no snow; 23:00 UTC is already 1 December, so snow; 23:00 UTC on 5 January is 6 January, so none.
TEST_F(StartUp, SnowLiesFromTheFirstDayUntilTheEndDay) {
  options.utcOffsetHours = 2;
  const std::pair<const char*, bool> kDays[] = {
      {"2026-11-30T21:00:00", false}, {"2026-11-30T23:00:00", true}, {"2027-01-05T23:00:00", false}};
  for (const auto& [utc, isSnowy] : kDays) {
    options.utc = *DateTime::FromIso(utc);
    OpenTitle();
    EXPECT_EQ(ShowsPicture("title/snow"), isSnowy) << utc;
    // Flowers show exactly when snow does not, so the two pictures never share a title.
    EXPECT_NE(ShowsPicture("title/flowers"), isSnowy) << utc;
  }
}

TEST_F(StartUp, ConsentIsAskedOnceAndOnlyInEurope) {
  // Half an hour past the last offset that is asked. A player who is not asked counts as
  // consenting.
  options.utcOffsetHours = 3.5;
  OpenTitle();
  EXPECT_FALSE(GDPRPopup::CanDisplayGDPRPopup());
  EXPECT_TRUE(GDPRPopup::IsUserAllowAdsConsent());

  options.utcOffsetHours = 3;
  options.firstScene = scene::kLogin;
  OpenTitle();
  auto& title = *FindOnStage<LoginController>();
  // Run by hand, so the panel does not depend on the title's own course. After the refusal both
  // questions answer false: nothing more to ask, and no consent.
  title.Run(title.ShowGDPRPanel());
  Press("gdpr/deny");
  EXPECT_FALSE(GDPRPopup::CanDisplayGDPRPopup());
  EXPECT_FALSE(GDPRPopup::IsUserAllowAdsConsent());
}

TEST_F(StartUp, EveryLoadingPictureAndTipIsThereAndFits) {
  auto& screen = LaunchEmpty().Add<LoadingSceneController>();
  for (int i = 0; i < 16; ++i) {
    // The second number starts again after 9, so i = 12 shows {12, 2}. A picture that is not there
    // is reported when the fixture is destroyed.
    screen.Show({i, i % 10});
    for (const auto& [text, overflow] : game->Texts()) EXPECT_FALSE(overflow) << text;
  }
}

}  // namespace
}  // namespace dravola
