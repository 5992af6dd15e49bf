// What every walk of the gallery shares: the camera that takes its pictures, and the ways into the game's places.
#pragma once

#include <string>
#include <vector>

#include "driver/driver.h"
#include "game/foundation/catalogue/level_id.h"

namespace dravola::gallery {

// Long enough for a pop-up's "Appear".
inline constexpr double kSettleSeconds = 1.2;

// Takes the pictures of one walk and notes what they could not show.
class Camera {
 public:
  Camera(Driver& game, std::string folder) : game(game), folder(std::move(folder)) {}

  void Shoot(const std::string& name, double settleSeconds = kSettleSeconds);
  // The figures of its pictures, as JSON: shots, overflows and what was missing.
  std::string Answer() const;

  Driver& game;

 private:
  std::string folder;
  int shots = 0;
  std::vector<std::string> overflows;
};

// A driver command, which must succeed.
void Do(Driver& game, const std::string& command);
void WaitForTitle(Driver& game);
// A player who has come this far, with the hints of the menu behind them.
void PreparePlayer(Driver& game, LevelId reached);
// The menu, idle, with nothing open.
void EnterMenu(Driver& game);
// Presses the back key while it closes something.
void CloseByBackKey(Driver& game);
// An hour into the first windows of both event restaurants, which open once the player has had the game long enough.
// The clock moves on for that.
void EnterEventWindows(Driver& game);

}  // namespace dravola::gallery
