/*
 * Moves a content node behind a clip rectangle and keeps `offset` between 0 and MaxOffset().
 * Drags, glides and leftover speed all end in Scroll(), which alone sets the offset and the
 * content's position. In Update() a held drag comes before a glide, and a glide before leftover
 * speed.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/scene/stage.h"

namespace dravola {
namespace {

constexpr float kFriction = 5;  // the share of its speed lost in a second, compounded
constexpr float kWheelStep = 160;

}  // namespace

ScrollView::ScrollView(std::string name, Vec2 size, Axis axis) : Node(std::move(name)), axis(axis), content(Add()) {
  SetSize(size);
}

void ScrollView::SetContentLength(float length) {
  contentLength = length;
  Scroll(offset);
}

void ScrollView::SetSize(Vec2 size) {
  // Scroll() reads `clip`, so the clip must be set first, above all in the constructor.
  clip = tapArea = Rect::Centred(size);
  Scroll(offset);
}

float ScrollView::MaxOffset() const { return std::max(0.f, contentLength - Along(clip->Size())); }

void ScrollView::SetOffset(float value) {
  velocity = 0;
  glideTarget.reset();
  Scroll(value);
}

// The clip is centred on zero, so its max is half the view: with a view of 400 and content of
// 1000, place 500 gives 300.
float ScrollView::OffsetToCentre(float place) const { return std::clamp(place - Along(clip->max), 0.f, MaxOffset()); }

void ScrollView::GlideTo(float target, float slowestSpeed) {
  velocity = 0;
  glideTarget = std::clamp(target, 0.f, MaxOffset());
  glideSpeed = slowestSpeed;
}

void ScrollView::BringIntoView(Rect canvasArea) {
  const Rect area = WorldTransform().Inverse().Bounds(canvasArea);
  // How far the area's edges lie past the view's. For a view from -200 to 200 and an area from 150
  // to 250, start is 350 and end is 50, so the content shifts by 50.
  const float start = Along(area.min) - Along(clip->min), end = Along(area.max) - Along(clip->max);
  float shift = 0;
  if (end - start > 0) {
    shift = (start + end) / 2;
  } else if (start < 0) {
    shift = start;
  } else if (end > 0) {
    shift = end;
  }
  SetOffset(offset + shift);
}

void ScrollView::OnPress(Vec2 /*canvasPoint*/) { SetOffset(offset); }

void ScrollView::OnDrag(Vec2 canvasFrom, Vec2 canvasTo) {
  const Transform toLocal = WorldTransform().Inverse();
  const float moved = Along(toLocal(canvasFrom) - toLocal(canvasTo));
  dragging = true;
  glideTarget.reset();
  draggedThisFrame += moved;
  Scroll(offset + moved);
}

void ScrollView::OnWheel(float notches) {
  glideTarget.reset();
  // Speed decays exponentially, so it covers about speed / kFriction in all, which makes a notch
  // worth about kWheelStep.
  velocity -= notches * kWheelStep * kFriction;
}

void ScrollView::Update() {
  const float delta = Time::Delta(Pace::Real);
  const float dragged = std::exchange(draggedThisFrame, 0);
  if (dragging) {
    // Blended over frames, so a finger that rests before letting go leaves little speed behind.
    if (delta > 0) velocity = Lerp(velocity, dragged / delta, 0.4f);
  } else if (glideTarget) {
    // The content may have become shorter since GlideTo() clamped the target.
    const float way = std::min(*glideTarget, MaxOffset()) - offset;
    // With 1000 to go the speed is 2000 a second; under 300 the default floor of 600 takes over.
    const float reach = std::max(glideSpeed, 2 * std::abs(way)) * delta;
    Scroll(offset + std::clamp(way, -reach, reach));
    if (std::abs(way) <= reach) glideTarget.reset();
  } else if (std::abs(velocity) > 5) {
    Scroll(offset + velocity * delta);
    velocity *= std::exp(-kFriction * delta);
  }
}

void ScrollView::Scroll(float to) {
  offset = std::clamp(to, 0.f, MaxOffset());
  const float start = Along(clip->min) - offset;
  content.position = axis == Axis::Horizontal ? Vec2{start, 0} : Vec2{0, start};
}

void BringIntoView(const Node& node, Rect area) {
  for (Node* above = node.Parent(); above != nullptr; above = above->Parent()) {
    // The bounds are taken anew for each view, since scrolling an inner one moves the node.
    if (auto* view = dynamic_cast<ScrollView*>(above)) view->BringIntoView(node.WorldTransform().Bounds(area));
  }
}

bool IsInView(const Node& node, Vec2 canvasPoint) {
  if (!node.IsActive() || node.IsDestroyed() || !VisibleArea().Contains(canvasPoint)) return false;
  for (const Node* each = &node; each != nullptr; each = each->Parent()) {
    if (each->clip && !each->WorldTransform().Bounds(*each->clip).Contains(canvasPoint)) return false;
  }
  return true;
}

}  // namespace dravola
