/*
 * Moves nodes by writing their scale, position, rotation or alpha in each step of an animation.
 * The endless movements share one looping helper and swing about the value they find when called,
 * except Spin, which turns from zero. The bursts share a helper that puts them at the props' depth
 * and lets them vanish when done.
 */
#include "game/ui/motion.h"

#include <array>

#include "engine/draw/particles.h"
#include "game/ui/theme.h"

namespace dravola {
namespace {

// Sets both values in each state, so nothing is left over from the last one: "Idle" after
// "Disappear" brings back scale 1 and full alpha. A node that rests at another scale needs a
// parent to hold it.
void Pose(Node& node, float scale, float alpha = 1) {
  node.SetScale(scale);
  node.alpha = alpha;
}

constexpr std::array<AnimatorState, 5> kStates{{
    {"Appear", 0.3f, [](Node& n, float t) { Pose(n, Lerp(0.6f, 1.f, ease::OutBack(t)), std::min(1.f, t * 3)); }},
    {"Disappear", 0.2f, [](Node& n, float t) { Pose(n, Lerp(1.f, 0.7f, ease::InBack(t)), 1 - ease::InQuad(t)); }},
    {"FoodAppear", 0.22f, [](Node& n, float t) { Pose(n, 1 + 0.22f * ease::Arch(t)); }},
    {"ScaleObject", 0.25f, [](Node& n, float t) { Pose(n, 1 + 0.3f * ease::Arch(t)); }},
    {"Idle", 0, [](Node& n, float) { Pose(n, 1); }},
}};

// Movements that write the same property use the same key: Sway and Spin are both "turn".
void Idle(Node& node, std::string key, float period, Ease ease, std::function<void(float)> step) {
  node.Animate(period, ease, std::move(step)).Real().Loop().Key(std::move(key));
}

}  // namespace

Motion::Motion(Pace pace) : Animator(kStates, pace) {}

void Bob(Node& node, float height, float period) {
  // The resting y is read once, here. Whoever moves the node's y later is overruled at the next
  // step, so move its parent instead. A smaller y is higher up.
  Idle(node, "bob", period, ease::Wave,
       [&node, height, y = node.position.y](float t) { node.position.y = y - height * t; });
}

void Sway(Node& node, float degrees, float period) {
  Idle(node, "turn", period, ease::Wave,
       [&node, degrees, rest = node.rotation](float t) { node.rotation = rest + degrees * t; });
}

void Throb(Node& node, float growth, float period) {
  Idle(node, "throb", period, ease::Wave,
       [&node, growth, rest = node.scale](float t) { node.scale = rest * (1 + growth * t); });
}

void Spin(Node& node, float period) {
  // A full turn ends where it began, so the loop shows no jump. The node's earlier rotation is not
  // kept.
  Idle(node, "turn", period, ease::Linear, [&node](float t) { node.rotation = 360 * t; });
}

void PopIn(Node& node, float delay) {
  // The scale drops to zero at once, which hides the node through the delay. Set the scale you
  // want before the call; a second call in that time would take zero as the resting scale.
  const Vec2 rest = std::exchange(node.scale, {});
  node.Animate(0.35f, ease::OutBack, [&node, rest](float t) { node.scale = rest * t; }).Real().Delay(delay);
}

void Bump(Node& node, float growth) {
  node.Animate(0.22f, ease::Arch, [&node, growth](float t) { node.SetScale(1 + growth * t); }).Real().Key("bump");
}

void Wobble(Node& node) {
  // Three swings that die away: the factor 1 - t halves the 9 degrees to 4.5 midway and leaves the
  // node upright at the end.
  node.Animate(0.4f, ease::Linear, [&node](float t) { node.rotation = 9 * ease::Wave(t * 3) * (1 - t); })
      .Real()
      .Key("wobble");
}

// Add the rays before the prize, so that they are drawn behind it.
Image& AddRays(Node& parent, Vec2 place, float diameter) {
  auto& rays = parent.AddAt<Image>(place, "ui/rays", Vec2(diameter));
  Spin(rays);
  return rays;
}

namespace {

// A burst above the props, which goes when its last particle has.
void BurstOver(Node& parent, Vec2 place, const ParticleStyle& style, int count) {
  auto& particles = parent.AddAt<Particles>(place, style);
  particles.SetDepth(theme::kPropDepth);
  particles.BurstAndVanish(count);
}

}  // namespace

void BurstSparkles(Node& parent, Vec2 place, int count) {
  const ParticleStyle style{.picture = "fx/sparkle",
                            .colors = {kWhite, theme::kGold},
                            .life = 0.6f,
                            .speed = 330,
                            .endScale = 0.3f,
                            .spin = 180,
                            .pace = Pace::Real};
  BurstOver(parent, place, style, count);
}

void BurstConfetti(Node& parent, Vec2 place, int count) {
  // Thrown straight up at 1150 against a gravity of 1000, a piece turns after about 1.15 seconds,
  // so its life of 2.4 shows the fall too.
  const ParticleStyle style{
      .picture = "fx/confetti",
      .colors = {Color::Rgb(0xff6b5e), theme::kGold, Color::Rgb(0x7fd63b), Color::Rgb(0x55b4ff), Color::Rgb(0xff86b4)},
      .life = 2.4f,
      .area = {300, 40},
      .spread = 130,
      .speed = 1150,
      .gravity = 1000,
      .spin = 500,
      .pace = Pace::Real};
  BurstOver(parent, place, style, count);
}

}  // namespace dravola
