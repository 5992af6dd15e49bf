/*
 * Moves a tween on by one frame: negative elapsed time is remaining delay, after which the eased
 * share goes to the step.
 */
#include "engine/motion/tween.h"

namespace dravola {

bool Tween::Advance() {
  constexpr float kRounding = 1e-5f;
  elapsed += Time::Delta(pace);
  if (elapsed < 0) return true;
  if (loops && seconds > 0) elapsed = std::fmod(elapsed, seconds);
  const bool ended = !loops && elapsed >= seconds - kRounding;
  // The share is exactly 1 at the end, so a 0.3 second tween that reaches 0.32 does not overshoot.
  if (step) step(ease(ended || seconds <= 0 ? 1 : elapsed / seconds));
  if (ended && onEnd) onEnd();
  return !ended;
}

}  // namespace dravola
