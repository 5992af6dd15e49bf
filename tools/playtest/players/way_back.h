// Gets rid of whatever is in the way, as a player would who has never seen it: the buttons that usually lead on, then
// the back key, then a wait, then anything else that costs nothing. So it needs no list of the game's pop-ups.
#pragma once

#include <map>

#include "playtest/players/hands.h"

namespace dravola {

class WayBack {
 public:
  explicit WayBack(Hands& hands) : hands(hands) {}

  // Makes one attempt, a different one each time it meets the same screen. Throws Fault when it has tried too long.
  void Try(const Screen& screen);
  // The player has got somewhere.
  void Forget();

 private:
  Hands& hands;
  std::map<std::string, std::size_t> attemptsByScreen;
  int attempts = 0;
};

}  // namespace dravola
