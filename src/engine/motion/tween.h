// A value that changes over time. Node::Animate and its short forms start one; its options chain:
//
//   MoveTo(shelf, 0.3f, ease::OutQuint).Real().Then([this] { Hide(); });
#pragma once

#include <functional>
#include <string>

#include "engine/motion/ease.h"
#include "engine/motion/game_time.h"

namespace dravola {

class Tween {
 public:
  Tween(float seconds, Ease ease, std::function<void(float)> step)
      : seconds(seconds), ease(ease), step(std::move(step)) {}

  // Runs also while the game is frozen.
  Tween& Real() { return Set(pace, Pace::Real); }
  Tween& Paced(Pace value) { return Set(pace, value); }
  Tween& Delay(float delay) { return Set(elapsed, -delay); }
  // Starts over for as long as its node lives.
  Tween& Loop() { return Set(loops, true); }
  // Takes the place of the node's earlier tween of this key, which stops where it is.
  Tween& Key(std::string value) { return Set(key, std::move(value)); }
  Tween& Then(std::function<void()> callback) { return Set(onEnd, std::move(callback)); }

  const std::string& KeyName() const { return key; }

  // Makes this frame's step, and answers whether there is more to come.
  bool Advance();

 private:
  template <class T>
  Tween& Set(T& option, T value) {
    option = std::move(value);
    return *this;
  }

  float seconds;
  Ease ease;
  std::function<void(float)> step;
  std::function<void()> onEnd;
  std::string key;
  Pace pace = Pace::Scaled;
  float elapsed = 0;
  bool loops = false;
};

}  // namespace dravola
