/*
 * Tests the watch that reports an end panel still open five seconds after a tap on one of its ways
 * out. Most cases play through Hands, which runs the watch and throws a Fault from a wait, on an
 * empty scene with made-up panels whose buttons do just what the case needs. The last test drives
 * EndPanelWatch directly against the real panels.
 */
#include "playtest/players/end_panel_watch.h"

#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "game/foundation/scenes/scene_controller.h"
#include "game/ui/popup.h"
#include "playtest/players/hands.h"
#include "support/level_test.h"

namespace dravola {
namespace {

// A pop-up with one button. Unless the action closes it, the panel stays open after the tap, which
// is the fault to be caught.
struct Panel : Popup {
  Panel(std::string name, std::string button, std::function<void()> action)
      : Popup(std::move(name), UIType::none, "Panel", {900, 600}) {
    AddButton(std::move(button), "Go", theme::kGo, std::move(action));
  }
};

// Plays through Hands, on an empty scene.
class EndPanelWatchTest : public GameTest {
 protected:
  EndPanelWatchTest() {
    options.firstScene.clear();
    hands.emplace(options, scratch / "script.txt");
    // Registered once Hands has started the game, and loaded by hand because the first scene was
    // cleared.
    Scenes::Instance().Register("Empty", [](Node&) {});
    Scenes::Instance().Load("Empty");
    hands->Wait(0.1);
  }

  // Waits after the tap until a fault, and tells what it was and when it came.
  std::string TapAndWait(const std::string& target, double seconds) {
    // Outside the try, so a fault in the tap itself fails the test instead of being returned.
    hands->Do("tap " + target);
    try {
      // Steps of half a second let hands->Seconds() tell within about that much when the fault
      // came. With no fault the result is empty.
      for (double waited = 0; waited < seconds; waited += 0.5) hands->Wait(0.5);
    } catch (const Fault& fault) {
      EXPECT_EQ(fault.kind, Fault::Kind::Broken);
      return fault.what();
    }
    return {};
  }

  std::optional<Hands> hands;
};

TEST_F(EndPanelWatchTest, AWayOutThatLeavesNothingIsBrokenAfterFiveSeconds) {
  for (const char* panel : {"win", "lose", "event_win", "event_lose"}) {
    for (const char* button : {"menu", "replay", "continue"}) {
      ShowPopup<Panel>(panel, button, [] {});
      hands->Wait(0.5);
      const double tapped = hands->Seconds();
      const std::string fault = TapAndWait(button, 10);
      EXPECT_TRUE(
          fault.starts_with(fmt::format("5.0 s after a tap on Empty/{}/{}, its panel is still open; ", panel, button)))
          << fault;
      // 0.6 allows for one step of TapAndWait.
      EXPECT_NEAR(hands->Seconds() - tapped, 5, 0.6);
      // The panel must go before the next round, which opens another with the same kind of button.
      FindOnStage<Popup>()->Close();
      hands->Wait(0.5);
    }
  }
}

TEST_F(EndPanelWatchTest, IgnoresOtherButtonsAndOtherPanels) {
  // "double" on an end panel is no way out, and "continue" on the shop is not on an end panel, so
  // neither may start the five seconds.
  ShowPopup<Panel>("lose", "double", [] {});
  ShowPopup<Panel>("shop", "continue", [] {});
  hands->Wait(0.5);
  EXPECT_EQ(TapAndWait("continue", 8), "");
  FindOnStage<Popup>("shop")->Close();
  hands->Wait(0.5);
  EXPECT_EQ(TapAndWait("double", 8), "");
}

TEST_F(EndPanelWatchTest, AScenesSwitchLeaves) {
  ShowPopup<Panel>("lose", "replay", [] { SceneController::Instance().LoadScene("Empty", false); });
  hands->Wait(0.5);
  EXPECT_EQ(TapAndWait("replay", 10), "");
  EXPECT_EQ(FindOnStage<Popup>(), nullptr);
}

TEST_F(EndPanelWatchTest, APopUpOfTheGamesOwnAnswersTheTap) {
  // As when another go cannot be paid for: the energy pop-up opens, and the panel stays once it has gone.
  ShowPopup<Panel>("lose", "replay",
                   [] { ShowPopup<Panel>("energy", "close", [] { FindOnStage<Popup>("energy")->Close(); }); });
  hands->Wait(0.5);
  EXPECT_EQ(TapAndWait("replay", 1), "");
  // The energy pop-up counted as the answer to the tap, so the lose panel may stay open for 8 s
  // more without a fault.
  EXPECT_EQ(TapAndWait("close", 8), "");
  EXPECT_NE(FindOnStage<Popup>("lose"), nullptr);
}

TEST_F(EndPanelWatchTest, AnAdvertHoldsTheWayOutUpUntilItHasGone) {
  ShowPopup<Panel>("win", "continue", [] {
    Stage::Instance().Services().Add<Panel>("advert", "close", [] { FindOnStage<Popup>("advert")->Close(); });
  });
  hands->Wait(0.5);
  EXPECT_EQ(TapAndWait("continue", 8), "");
  const double closed = hands->Seconds();
  const std::string fault = TapAndWait("close", 10);
  // The advert lay over the panel for 8 s, and the five seconds start only when it closes: 8 + 5
  // makes the 13 at the start of the text.
  EXPECT_TRUE(fault.starts_with("13.") && fault.find(", 5.0 s after what lay over it went; ") != std::string::npos)
      << fault;
  EXPECT_NEAR(hands->Seconds() - closed, 5, 0.6);
}

TEST_F(EndPanelWatchTest, ForgetsThePanelOfAGameThatWasStartedAgain) {
  ShowPopup<Panel>("lose", "replay", [] {});
  hands->Wait(0.5);
  hands->Do("tap replay");
  hands->Do("kill");
  // Ten seconds, twice the limit: the tap from before the restart must not count any more.
  for (int i = 0; i < 20; ++i) EXPECT_NO_THROW(hands->Wait(0.5));
}

// The real panels, in a sound game. An interstitial may come first.
using EndPanelsTest = LevelTest;

TEST_F(EndPanelsTest, TheirWaysOutLeaveInTime) {
  struct Case {
    bool wins;
    const char* button;
  };
  for (const Case c : {Case{true, "continue"}, Case{false, "replay"}, Case{false, "menu"}}) {
    StartLevel({1, 3});
    c.wins ? WinLevel() : LoseLevel();
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap(c.button); }));
    // A fresh watch for each case, so no tap of the case before carries over. Before must be told
    // of the tap ahead of it, and After is then asked at each step.
    EndPanelWatch watch;
    watch.Before(std::string("tap ") + c.button, game->Seconds());
    game->Tap(c.button);
    for (int i = 0; i < 20; ++i) {
      // An advert left open would hold the panel up, and the check after the loop would find it
      // still there.
      if (game->CanTap("advert/close")) game->Tap("advert/close");
      game->Wait(0.5);
      EXPECT_EQ(watch.After(game->Seconds()), std::nullopt) << c.button;
    }
    EXPECT_EQ(FindOnStage<Popup>(c.wins ? "win" : "lose"), nullptr) << c.button;
  }
}

}  // namespace
}  // namespace dravola
