// A player with no plan: it taps, drags, presses the back key, leaves the game and tampers with the clock at random,
// and often in haste. It prefers what it has tapped least, so that it gets everywhere, and now and then cooks in
// earnest.
#pragma once

#include "engine/core/random.h"
#include "playtest/players/way_back.h"

namespace dravola {

class Monkey {
 public:
  Monkey(Hands& hands, Random chance) : hands(hands), wayBack(hands), chance(chance) {}

  // Throws Fault.
  void Play(double seconds);

  // How often each target was tapped, by its name without figures.
  const std::map<std::string, int>& Taps() const { return taps; }

 private:
  void Act();
  void Pause();
  // Finds a playable screen, and tries whether it answers.
  void ProveNotStuck();
  bool Answers(const Screen& screen);

  void TapControl();
  void TapInHaste();
  void TapAnywhere();
  void Drag();
  void Back();
  void GetOn();
  void Dawdle();
  void Type();
  void LoseFocus();
  void SwitchNetwork();
  void JumpClock();
  void JumpToHoliday();
  void Restart();

  const Control& Choose(const Screen& screen);
  Vec2 AnyPoint();
  bool OneIn(int count) { return chance.Range(0, count) == 0; }

  Hands& hands;
  WayBack wayBack;
  Random chance;
  std::map<std::string, int> taps;
};

}  // namespace dravola
