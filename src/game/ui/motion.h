// The game's stock movements, and the effects that go with good news.
#pragma once

#include "engine/draw/animator.h"
#include "engine/draw/image.h"

namespace dravola {

// An animator with the house states: "Appear", "Disappear", "FoodAppear", "ScaleObject" and "Idle".
class Motion : public Animator {
 public:
  explicit Motion(Pace pace = Pace::Real);
};

// Endless idling about the node's present pose, in real time.
void Bob(Node& node, float height = 10, float period = 2);
void Sway(Node& node, float degrees = 5, float period = 2);
void Throb(Node& node, float growth = 0.06f, float period = 1);
void Spin(Node& node, float period = 20);

// Grows from nothing to its present scale.
void PopIn(Node& node, float delay = 0);
// A quick swell and back to scale 1.
void Bump(Node& node, float growth = 0.2f);
// A shake of the head, for a tap that is refused.
void Wobble(Node& node);

// Slowly turning rays behind a prize.
Image& AddRays(Node& parent, Vec2 place, float diameter);
void BurstSparkles(Node& parent, Vec2 place, int count = 14);
void BurstConfetti(Node& parent, Vec2 place, int count = 70);

}  // namespace dravola
