// Points, rectangles and transforms on the canvas: 1920 x 1080 pixels, origin at the centre, y pointing down.
#pragma once

#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>

namespace dravola {

using Vec2 = glm::vec2;

inline constexpr Vec2 kCanvasSize{1920, 1080};
inline constexpr float kPixelsPerUnit = 100;

// An offset given in world units, whose y points up.
constexpr Vec2 Units(float x, float y) { return {x * kPixelsPerUnit, -y * kPixelsPerUnit}; }

inline float Length(Vec2 v) { return std::hypot(v.x, v.y); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }

template <class T>
constexpr T Lerp(T from, T to, float t) {
  return from + (to - from) * t;
}

// One step of at most `reach` towards `target`, never past it.
Vec2 MoveTowards(Vec2 from, Vec2 target, float reach);

// The unit vector `degrees` clockwise from the x axis.
Vec2 Direction(float degrees);

struct Rect {
  Vec2 min{};
  Vec2 max{};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
  static Rect Centred(Vec2 size) { return Around({}, size); }
  static Rect Everything() { return Centred({1e5f, 1e5f}); }

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Grown(float margin) const { return {min - margin, max + margin}; }
  Rect Intersection(const Rect& other) const;
  Rect Union(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

// Maps a node's own coordinates to its parent's, or to the canvas.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{};

  static Transform Of(Vec2 position, float degrees, Vec2 scale);

  Vec2 operator()(Vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
  Transform operator*(const Transform& inner) const;
  // A transform that has collapsed to a line or a point maps everything back to far away.
  Transform Inverse() const;
  // The upright rectangle that holds `rect` once it is transformed.
  Rect Bounds(const Rect& rect) const;
};

}  // namespace dravola
