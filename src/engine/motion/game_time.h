// The frame's clocks. Scaled time is the game's own and stands still while the scale is 0; real time never does.
#pragma once

#include <cstdint>

#include "engine/core/singleton.h"

namespace dravola {

enum class Pace { Scaled, Real };

class Time : public Singleton<Time> {
 public:
  // A stall (a dragged window, a breakpoint) must not burn the food, so a frame counts for this much at most.
  static constexpr float kLongestFrame = 0.1f;

  // Seconds since the game started.
  static double Now(Pace pace = Pace::Scaled) { return pace == Pace::Real ? Instance().real : Instance().scaled; }
  // Seconds that this frame stands for.
  static float Delta(Pace pace = Pace::Scaled) {
    return pace == Pace::Real ? Instance().realDelta : Instance().scaledDelta;
  }
  static std::int64_t Frame() { return Instance().frame; }

  static float Scale() { return Instance().scale; }
  // Takes effect from the next frame.
  static void SetScale(float scale) { Instance().scale = scale; }

  void Advance(float seconds) {
    realDelta = seconds < kLongestFrame ? seconds : kLongestFrame;
    scaledDelta = realDelta * scale;
    real += realDelta;
    scaled += scaledDelta;
    ++frame;
  }

 private:
  double real = 0;
  double scaled = 0;
  float realDelta = 0;
  float scaledDelta = 0;
  float scale = 1;
  std::int64_t frame = 0;
};

}  // namespace dravola
