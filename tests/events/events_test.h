// The fixture of the live events' tests: a player who meets no other pop-up on the way to them.
#pragma once

#include "engine/scene/stage.h"
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/player/stored_keys.h"
#include "game/foundation/ui_controller.h"
#include "game/level/game_controller.h"
#include "game/menu/daily/daily_calendar.h"
#include "game/shop/store/iap_silent_processer.h"
#include "platform/settings.h"
#include "support/menu_test.h"

namespace dravola {

class EventsTest : public MenuTest {
 protected:
  static constexpr double kDay = DateTime::kSecondsPerDay;
  // Win and Lose play this level whatever the player has reached.
  static constexpr LevelId kPlayed{1, 13};

  static DataController& Data() { return DataController::Instance(); }
  static int Stored(std::string_view key) { return Settings::Instance().GetInt(key); }
  static UIType Top() { return UIController::Instance().GetCurrentUi(); }

  // Today's daily reward is recorded as claimed and the starter pack as bought, so neither offers
  // itself when the menu opens.
  void Prepare(LevelId reached) {
    PreparePlayer(reached);
    daily_calendar::RecordClaim();
    Settings::Instance().SetInt(stored::kHasBoughtStarterPack, 1);
  }

  // Taps the introduction's hint, whose panel opens and is seen whole before its lesson begins.
  void ExpectLessonAfterPanelOpens(UIType panel) {
    ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("hint/target"); }, 10));
    game->Tap("hint/target");
    ASSERT_TRUE(game->WaitUntil([panel] { return Top() == panel; }, 2));
    const double opened = game->Seconds();
    // Advances one step at a time, because a hint that appeared for a single frame would slip
    // through one long wait.
    while (game->Seconds() - opened < 0.5) {
      EXPECT_FALSE(game->CanTap("hint/target")) << game->Seconds() - opened;
      game->Step();
    }
    EXPECT_TRUE(game->WaitUntil([this] { return game->CanTap("hint/target"); }, 2));
  }

  // Each leaves its end panel showing.
  void Win() {
    Play();
    FindOnStage<GameController>()->OnClickCompleteLevel();
    ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("win/continue"); }));
  }
  void Lose() {
    // Serves nobody and lets the level fail. The waiting condition itself presses away the hints
    // and rescue offers that come up, since any of them could hold up the end; up to 600 seconds
    // are allowed.
    Play();
    ASSERT_TRUE(game->WaitUntil(
        [this] {
          for (const char* answer : {"hint/target", "rescue_gift/claim", "rescue/close"}) {
            if (game->CanTap(answer)) Press(answer);
          }
          return Top() == UIType::LoseGamePanel;
        },
        600));
  }
  void Play() {
    EnterLevel(kPlayed);
    game->Step();
    ASSERT_TRUE(game->WaitUntil([] { return LevelTally::Instance().isPlaying; }));
    game->Wait(0.5);
  }

  // The restarted game has no player loaded, so the record is read before the menu is entered.
  // Pass Kill to see what survives without an orderly exit.
  void RestartIntoMenu(Driver::Exit exit = Driver::Exit::Quit) {
    game->Restart(exit);
    LoadPlayer();
    EnterMenu();
  }

  // The silent processer is started before the store is asked, and the 3 seconds give the purchase
  // time to be delivered. The button must be one that leads to the store's own buy button.
  void Buy(std::string_view button) {
    IAPSilentProcesser::Instance().BeginProcessing();
    Press(button);
    Press("store/buy");
    game->Wait(3);
  }
};

}  // namespace dravola
