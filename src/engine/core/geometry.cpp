/*
 * Holds the longer calculations for points, rectangles and transforms. A transform is two axes and
 * an origin, and its inverse and bounds are worked out from those directly.
 */
#include "engine/core/geometry.h"

#include <numbers>

namespace dravola {

Vec2 MoveTowards(Vec2 from, Vec2 target, float reach) {
  const float distance = Distance(from, target);
  // The first case also covers a distance of zero, which would otherwise divide by zero. With 10
  // to go and a reach of 4, the step is 0.4 of the way.
  return distance <= reach ? target : Lerp(from, target, reach / distance);
}

Vec2 Direction(float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  return {std::cos(radians), std::sin(radians)};
}

Rect Rect::Intersection(const Rect& other) const {
  // Rectangles that do not meet give a max below the min, which IsEmpty reports.
  return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
          {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Rect Rect::Union(const Rect& other) const {
  // An empty rectangle still counts: Rect{} joined to one from (5, 5) to (9, 9) starts at (0, 0).
  return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
          {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
}

Transform Transform::Of(Vec2 position, float degrees, Vec2 scale) {
  const Vec2 along = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
  return {along * scale.x, Vec2{-along.y, along.x} * scale.y, position};
}

Transform Transform::operator*(const Transform& inner) const {
  // The inner transform applies first, then this one.
  return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
          (*this)(inner.origin)};
}

Transform Transform::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
  // Far away is 100000 on both axes, beyond the 50000 where Everything ends, so no rectangle
  // within it contains the point.
  if (std::abs(determinant) < 1e-9f) return {{}, {}, Rect::Everything().max * 2.f};
  Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  // The origin is still zero at this point, so the call applies the axes alone. For a scale of 2
  // at (10, 0) the inverse has scale 0.5 and origin (-5, 0).
  inverse.origin = -inverse(origin);
  return inverse;
}

Rect Transform::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // Absolute values add up each side's reach whatever the turn: a 4 by 2 rectangle turned by 90
  // degrees gets bounds of 2 by 4.
  return Rect::Around((*this)(rect.Centre()), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                               std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
}

}  // namespace dravola
