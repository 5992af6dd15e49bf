// Tovik the sea lion, who hosts the pass and runs through his tricks.
#pragma once

#include "engine/draw/rig.h"

namespace dravola {

class PassMascot : public Rig {
 public:
  PassMascot() : Rig("tovik", {}, Pace::Real) {}

 private:
  void OnEnable() override { Run(SetAnimationTovik()); }

  Routine SetAnimationTovik() {
    constexpr double kTrickSeconds = 5;
    constexpr double kFinaleSeconds = 2.67;
    static constexpr std::array kTricks{"idle 1", "idle 2", "idle 3", "lifted ball"};
    for (;;) {
      for (const char* trick : kTricks) {
        Play(trick);
        co_await RealSeconds(kTrickSeconds);
      }
      Play("Cup drop", Repeat::Once);
      co_await RealSeconds(kFinaleSeconds);
    }
  }
};

}  // namespace dravola
