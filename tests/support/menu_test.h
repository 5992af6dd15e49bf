// The fixture of the tests that start in the menu.
#pragma once

#include <string>

#include "driver/progress.h"
#include "support/game_test.h"

namespace dravola {

class MenuTest : public GameTest {
 protected:
  // Starts the game in the idle menu, with all levels up to `reached` won, every hint seen and nothing open.
  void LaunchMenu(LevelId reached = {1, 5});

  // The same in two steps, for a test that changes the record or the settings in between.
  void PreparePlayer(LevelId reached = {1, 5});
  void EnterMenu();

  // These load the menu and leave it to open what it will: as after Play, and as after a won level.
  void Arrive();
  void ArriveWithWin(LevelId won, int gold = 100);

  // Opens a message over a hint that is due or showing, and holds that the hint gives way to it: it does not show
  // while the message does, the message and the back key are the player's, and once the message has gone the hint
  // comes back and holds the back key again.
  void ExpectTheHintToGiveWayToAMessage(const std::string& hintWords, double seconds);
};

}  // namespace dravola
