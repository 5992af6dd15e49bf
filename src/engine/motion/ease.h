// Easing curves: each maps the share of time passed, 0 to 1, to the share of the way made.
#pragma once

#include <cmath>
#include <numbers>

namespace dravola {

using Ease = float (*)(float);

namespace ease {

inline float Linear(float t) { return t; }
inline float InQuad(float t) { return t * t; }
inline float OutQuad(float t) { return t * (2 - t); }
inline float InQuint(float t) { return t * t * t * t * t; }
inline float OutQuint(float t) { return 1 - InQuint(1 - t); }
inline float InSine(float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); }
inline float Smooth(float t) { return t * t * (3 - 2 * t); }
inline float InBack(float t) { return t * t * (2.70158f * t - 1.70158f); }
inline float OutBack(float t) { return 1 - InBack(1 - t); }
// There and back again: 0 at both ends, 1 in the middle.
inline float Arch(float t) { return 4 * t * (1 - t); }
// One full swing: 0, 1, 0, -1, 0.
inline float Wave(float t) { return std::sin(t * 2 * std::numbers::pi_v<float>); }

}  // namespace ease
}  // namespace dravola
