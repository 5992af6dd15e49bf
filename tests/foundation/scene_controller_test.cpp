/*
 * Drives the scene switcher through whole switches and looks at what the player could see or tap
 * at each point. A request returns at once and the switch runs on over the following frames, so
 * the tests wait for a scene, or for `IsSwitching` to end, before they judge. Also covered are the
 * choice of the loading picture and the order in which loading the player's data sets off the
 * other services.
 */
#include "engine/scene/stage.h"
#include "foundation/foundation_test.h"
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/player_classify_controller.h"
#include "game/ui/button.h"

namespace dravola {
namespace {

using SceneSwitch = FoundationTest;

TEST_F(SceneSwitch, RunsWhileFrozenKeepsTapsOutAndIgnoresASecondRequest) {
  Load();
  Scenes::Instance().Register("Next", [](Node& root) { root.Add<Button>("start", Vec2{200, 200}, [] {}); });
  SceneController& switcher = SceneController::Instance();
  // With game time stopped, a switch that counted its steps in game time would never end.
  Time::SetScale(0);
  // Changed but not saved here; the last check of the test finds it on disk, so the switch must
  // save on its way.
  Data().SetGold(9);
  switcher.LoadScene("Next", true);
  switcher.LoadScene(scene::kMainMenu, false);

  ASSERT_TRUE(game->WaitUntil([] { return Scenes::Instance().Loaded("Next") != nullptr; }, 1));
  // By the time the new scene is there, the empty one used on the way has gone.
  EXPECT_EQ(Scenes::Instance().Loaded("Empty"), nullptr);
  // The button exists already, but the switch still keeps taps from it. Only when the switch has
  // finished can it be tapped.
  EXPECT_FALSE(game->CanTap("start"));
  ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("start"); }, 1));
  // Time enough for the second request to show itself, had it been queued and not ignored.
  game->Wait(2);
  EXPECT_EQ(game->Scene(), "Next");
  EXPECT_EQ(Data()._scene, "Next");
  Load();
  EXPECT_EQ(Data().Gold(), 9);
}

// A way out that names no scene, or one that is not there, still leads on.
TEST_F(SceneSwitch, AMissingSceneIsLoggedAndTheMenuTakesItsPlace) {
  Load();
  Scenes::Instance().Register("Other", [](Node&) {});
  SceneController& switcher = SceneController::Instance();
  for (const std::string missing : {"", "Restaurant99"}) {
    SCOPED_TRACE(missing);
    // Each round leaves for another scene first, so that ending on the menu proves a switch took
    // place.
    ASSERT_TRUE(switcher.LoadScene("Other", false));
    ASSERT_TRUE(game->WaitUntil([&switcher] { return !switcher.IsSwitching(); }, 5));
    logLines.clear();
    // The false answer says that the level does not start, not that nothing happens: a switch to
    // the menu is already running.
    EXPECT_FALSE(switcher.StartLevel({LevelDataController::Instance().ReadLevel({1, 2}), missing}, false));
    EXPECT_TRUE(switcher.IsSwitching());
    EXPECT_TRUE(Logged(fmt::format(R"(There is no scene called "{}"; going to the menu instead)", missing)));
    ASSERT_TRUE(game->WaitUntil([&switcher] { return !switcher.IsSwitching(); }, 5));
    EXPECT_EQ(game->Scene(), scene::kMainMenu);
  }
}

TEST_F(SceneSwitch, TheLoadingPictureTellsWhatAWinHasOpened) {
  using Pictures = std::set<int>;
  const auto picturesAfter = [](LevelId won) {
    Pictures seen;
    // The picture is drawn by chance, so one call proves little; with two equally likely pictures,
    // forty draws almost surely show both.
    for (int i = 0; i < 40; ++i) seen.insert(BackgroundLoadPerLevel(scene::kMainMenu, won)->picture);
    return seen;
  };
  Load();
  EXPECT_EQ(BackgroundLoadPerScene("Restaurant3_3"), (LoadingLook{4, 1}));
  EXPECT_EQ(BackgroundLoadPerLevel("Restaurant1", {1, 7}), std::nullopt);
  EXPECT_EQ(picturesAfter({2, 25}), Pictures{8});
  EXPECT_EQ(picturesAfter({1, 9}), Pictures{0});
  // The same win offers picture 10 only now that the record holds the levels up to 2-25, so the
  // choice depends on progress as well as on the level just won.
  WinUpTo({2, 25});
  EXPECT_EQ(picturesAfter({1, 7}), Pictures{0});
  EXPECT_EQ(picturesAfter({2, 25}), (Pictures{0, 10}));
  Data().SetPbRuby(5000);
  EXPECT_EQ(picturesAfter({1, 9}), (Pictures{0, 9}));
}

TEST_F(SceneSwitch, PlayStartsTheOtherServicesInOrder) {
  Boot();
  std::string order;
  const auto note = [&](Signal<>& signal, const char* word) {
    // Marks a service that is called before the player's record is loaded; of the six, only
    // achievements may be.
    signal.Connect(Data(), [&order, word] { order += fmt::format("{}{} ", word, Data().IsLoaded() ? "" : "(early)"); });
  };
  note(Data().notificationsDue, "notifications");
  note(Data().pendingPurchasesDue, "purchases");
  note(Data().questsDue, "quests");
  note(Data().tutorialsDue, "tutorials");
  note(PlayerClassifyController::Instance().advertsDue, "adverts");
  note(Data().achievementsDue, "achievements");
  // Everything must be connected by now, since the signals are sent during this call.
  Data().LoadData();
  EXPECT_EQ(order, "achievements(early) adverts tutorials quests purchases notifications ");
}

}  // namespace
}  // namespace dravola
