// A stopwatch and the time that is left, redrawn once a second. It stops at zero.
#pragma once

#include "engine/core/signal.h"
#include "engine/text/label.h"

namespace dravola {

namespace countdown {

// Each takes whole seconds.
Text Clock(int seconds);     // 26:03:09
Text Minutes(int seconds);   // 03:09
Text Spelled(int seconds);   // 26h 3m 9
Text TwoUnits(int seconds);  // 01d 02h, then 02h 03m, then 03m 09s

}  // namespace countdown

class Countdown : public Node {
 public:
  Countdown(std::function<double()> secondsLeft, Text (*format)(int) = countdown::Clock, Vec2 size = {250, 56});

  // Raised when it reaches zero, and again only if it has been above zero since.
  Signal<> ended;

 private:
  void OnEnable() override { Run(Tick()); }
  Routine Tick();

  std::function<double()> secondsLeft;
  Text (*format)(int);
  Label* label;
};

}  // namespace dravola
