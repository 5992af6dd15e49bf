// A player who sets out to finish the game. It takes the restaurants in turn, spends its gold on the upgrades that the
// game recommends, plays the level that the map offers, and comes back later when the energy is gone. It decides each
// step anew from what is on the screen, so anything may interrupt it.
#pragma once

#include "engine/core/random.h"
#include "playtest/players/way_back.h"

namespace dravola {

class Campaigner {
 public:
  // What has happened in one restaurant.
  struct Tally {
    int plays = 0;
    int lost = 0;
    int upgrades = 0;
    int rests = 0;
  };

  Campaigner(Hands& hands, std::string skill, std::uint64_t seed)
      : hands(hands), skill(std::move(skill)), wayBack(hands), chance(seed) {}

  // Plays until the restaurant's last box is open. Throws Fault when it gets no further.
  void Complete(int restaurant, Tally& tally);

 private:
  // What a visit to the restaurant's panel is for, in order.
  enum class Errand { Machines, Ingredients, Box, Play, Done };

  void Step();
  void PlayLevel();
  void Rest();
  void FindRestaurant(const Screen& screen);
  void RunErrand(const Screen& screen);
  void Shop(const Screen& screen, const std::string& tab);
  void LookAtBox(const Screen& screen);
  void StartLevel(const Screen& screen);
  void Press(const Control& control, double seconds = 0.7);

  Hands& hands;
  std::string skill;
  WayBack wayBack;
  Random chance;

  int restaurant = 0;
  Tally* tally = nullptr;
  // A restaurant's panel also opens by itself, and is then the one that was last opened.
  int lastOpened = 1;
  Errand errand = Errand::Machines;
  bool hasBought = false;
  std::vector<int> levelsInView;
  int stepsSincePlay = 0;
  int lossesInRow = 0;
};

}  // namespace dravola
