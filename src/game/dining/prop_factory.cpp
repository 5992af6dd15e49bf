/*
 * Shows a coin, heart or dish where it was earned, then flies it along a curve to its target, or
 * fades it on the spot when there is none. PropFactory reuses a pooled prop or makes one, and Init
 * starts one of two routines. Either routine ends by putting the prop back in the pool. A coin
 * also leaves a label with its sum, which is not pooled and destroys itself after fading.
 */
#include "game/dining/prop_factory.h"

#include "engine/scene/stage.h"
#include "engine/text/label.h"
#include "game/dining/level_tally.h"
#include "game/foundation/catalogue/item_type.h"
#include "game/ui/theme.h"

namespace dravola {
namespace {

constexpr float kHoverSeconds = 0.1f;
constexpr float kFlightsPerSecond = 2.5f;
constexpr float kWidestBend = 6 * kPixelsPerUnit;
constexpr float kArrivalReach = 0.18f * kPixelsPerUnit;
constexpr float kLandedSeconds = 0.03f;
constexpr float kShowSeconds = 1;

const char* PictureOf(Prop::Kind kind) {
  if (kind == Prop::Kind::Heart) return "icons/heart";
  if (kind == Prop::Kind::Dish) return "icons/dish";
  return IsBoosterActive(ItemType::Double_Coin) ? "icons/item_110000" : "icons/coin";
}

// At t = 0.5 the point is a quarter p0, half p1 and a quarter p2, so the path bends towards p1
// without reaching it.
Vec2 CalculateQuadraticBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2) {
  return Lerp(Lerp(p0, p1, t), Lerp(p1, p2, t), t);
}

}  // namespace

Prop::Prop(Kind kind) : kind(kind), icon(Add<Image>("", Vec2(76))) {}

void Prop::Init(Vec2 place, const Node* target, std::function<void()> action) {
  SetWorldPosition(place);
  // Set at each start rather than in the constructor, so that a pooled coin follows the booster's
  // present state.
  icon.SetPicture(PictureOf(kind));
  icon.SetScale(0.4f);
  icon.ScaleTo(1, 0.15f, ease::OutBack);
  // The target's place is read once, here; a target that moves later is not followed.
  Run(target ? IMove(target->WorldPosition(), std::move(action)) : Linger());
}

Routine Prop::IMove(Vec2 end, std::function<void()> action) {
  const Vec2 start = WorldPosition();
  const Vec2 control{(start.x + end.x) / 2 - Flourish().Between(0, kWidestBend), (start.y + end.y) / 3};
  co_await Seconds(kHoverSeconds);
  for (float t = 0; t < 1 && Distance(WorldPosition(), end) > kArrivalReach;) {
    // At 2.5 flights a second the trip takes at most about 0.4 seconds, whatever the distance.
    // Capping t at 1 keeps the last step from overshooting `end`.
    t = std::min(1.f, t + Time::Delta() * kFlightsPerSecond);
    SetWorldPosition(CalculateQuadraticBezierPoint(t, start, control, end));
    co_await NextFrame();
  }
  if (action) action();
  co_await RealSeconds(kLandedSeconds);
  PropFactory::Instance().Dispose(*this);
}

Routine Prop::Linger() {
  FadeTo(0, kShowSeconds, ease::InQuint);
  co_await Seconds(kShowSeconds);
  PropFactory::Instance().Dispose(*this);
}

void PropFactory::SpawnCoin(int value, Vec2 place, const Node* target, std::function<void()> action) {
  Spawn(Prop::Kind::Coin).Init(place, target, std::move(action));

  // The sum stays behind, to be read while its coin flies off.
  auto& sum =
      Add<Label>("+" + std::to_string(value), theme::kButtonText.Sized(52).Colored(theme::kGold), Vec2{140, 70});
  sum.SetWorldPosition(place + Vec2{88, 0});
  sum.MoveTo(sum.position - Vec2{0, 40}, kShowSeconds);
  sum.FadeTo(0, kShowSeconds, ease::InQuint).Then([&sum] { sum.Destroy(); });
}

void PropFactory::SpawnHeart(Vec2 place, const Node* target, std::function<void()> action) {
  Spawn(Prop::Kind::Heart).Init(place, target, std::move(action));
}

void PropFactory::SpawnDish(Vec2 place, const Node* target, std::function<void()> action) {
  Spawn(Prop::Kind::Dish).Init(place, target, std::move(action));
}

Prop& PropFactory::Spawn(Prop::Kind kind) {
  // A prop's kind is fixed for life, so it serves as the pool's key and a heart never comes back
  // as a coin.
  Prop* pooled = pool.Take(static_cast<int>(kind), *this);
  return pooled ? *pooled : Add<Prop>(kind);
}

}  // namespace dravola
