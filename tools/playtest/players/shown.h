// What a player has been shown as theirs, written down as it is shown, and held against the record that the next start
// reads. One line each:
//   won PLAY CHAPTER LEVEL STARS XP GOLD   the win panel of the PLAY-th win, with STARS lit and the figures on its
//                                          cards; a later line of the same win shows more of it
//   rubies POPUP AMOUNT                    the rubies on the cards of the POPUP-th reward or level-up pop-up
//   box CHAPTER                            the reward pop-up of a restaurant's box
//   upgrade machines|ingredients ID LEVEL  the stars of an upgrade's tile
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"

namespace dravola {

struct GameData;
class Popup;
class WinPanelController;

// Looks at the stage after each command, and writes a line to `path` as soon as something new is shown. The line is
// in the system's hands before play goes on, so a kill cannot lose it.
class Witness {
 public:
  explicit Witness(const std::string& path);
  ~Witness();
  Witness(const Witness&) = delete;
  Witness& operator=(const Witness&) = delete;

  void Look(const std::string& command);

 private:
  void Write(const std::string& line);
  void LookAtWin(WinPanelController& panel);
  void LookAtPrize(Popup* popup);
  void LookAtUpgrades();

  int file;
  Handle<WinPanelController> win;
  int wins = 0;
  std::string lastWinLine;
  // The pop-ups still open that have been looked at.
  std::vector<Handle<Popup>> prizesSeen;
  int prizes = 0;
  std::map<std::pair<std::string, int>, int> upgradesShown;
  int boxOf = 0;
  bool boxShown = false;
};

// Each thing that was shown and is not in `after`, the record of the next start, when `before` was the record that
// the play began on: "level 3 of restaurant 1 has 0 stars, not the 2 shown". Stars, experience, upgrades and boxes
// only grow;
// so do rubies, for a player who never spends them, as the campaigner does not.
std::vector<std::string> FindLost(const std::string& shownLines, const GameData& before, const GameData& after);

}  // namespace dravola
