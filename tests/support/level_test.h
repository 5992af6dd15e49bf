// The fixture of a test that plays a level: the short way into any of them, and the ways to their ends.
#pragma once

#include "driver/progress.h"
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/level/game_controller.h"
#include "support/game_test.h"

namespace dravola {

class LevelTest : public GameTest {
 protected:
  // Launches the game for a player who has won every level before this one. It is not needed before StartLevel,
  // unless the test has more to give that player.
  void Reach(LevelId level);
  // Enters the level, whose goal banner then shows. `adjust` may change the level's values first.
  void StartLevel(LevelId level, const std::function<void(LevelData&)>& adjust = {}, const std::string& sceneName = {});
  // Until the banner has gone.
  void WaitForPlay();
  // Waits for the panel to be on top of the back-stack, and to have opened.
  void WaitFor(UIType panel, double seconds = 200);

  // Both wait for the end panel. The first is the testers' short cut; the second cooks nothing, claims a gift if
  // there is one, and declines the rescue. The first levels, whose customers never give up, are only lost on time.
  void WinLevel();
  void LoseLevel();

  static GameController& Controller();
  static DataController& Data() { return DataController::Instance(); }
  static LevelDataController& Catalogue() { return LevelDataController::Instance(); }
};

}  // namespace dravola
