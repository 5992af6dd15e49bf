/*
 * Turns queued pointer, key and text events into calls on nodes and signals. A press holds the
 * topmost node under the point, a move past the threshold may hand the gesture to a node that
 * takes drags, and a release ends it and decides whether it was a tap. Between events held and
 * dragged carry that state, while lastPoint stays at the press until a drag begins.
 */
#include "engine/scene/input.h"

#include "engine/scene/stage.h"

namespace dravola {
namespace {

// How far a press may wander, in canvas pixels, and still be a tap.
constexpr float kDragThreshold = 18;

Node* Hit(Node& node, Vec2 pointInParent) {
  if (!node.IsActiveSelf() || node.IsDestroyed() || (!node.tapArea && node.Children().empty())) return nullptr;
  const Vec2 point = node.LocalTransform().Inverse()(pointInParent);
  if (node.clip && !node.clip->Contains(point)) return nullptr;
  const bool isOnNode = node.tapArea && node.tapArea->Contains(point);
  for (auto child = node.Children().rbegin(); child != node.Children().rend(); ++child) {
    // Children are sorted by depth and walked from the top down, so the rest lie behind this node,
    // whose own area wins.
    if (isOnNode && (*child)->Depth() < 0) break;
    if (Node* hit = Hit(**child, point)) return hit;
  }
  return isOnNode ? &node : nullptr;
}

// visible is passed by value, so each clip narrows it for its own branch alone.
void CollectTapAreas(Node& node, const Transform& outer, Rect visible, std::vector<Target>& areas) {
  if (!node.IsActiveSelf()) return;
  const Transform world = outer * node.LocalTransform();
  if (node.clip) visible = visible.Intersection(world.Bounds(*node.clip));
  if (node.tapArea && node.IsTarget()) areas.push_back({&node, visible.Intersection(world.Bounds(*node.tapArea))});
  for (const auto& child : node.Children()) CollectTapAreas(*child, world, visible, areas);
}

Node* DragTaker(Node* node) {
  while (node != nullptr && !node->TakesDrags()) node = node->Parent();
  return node;
}

}  // namespace

Node* Input::HitTest(Vec2 point) const { return Hit(root, point); }

std::vector<Target> Input::Targets() const {
  std::vector<Target> targets;
  CollectTapAreas(root, {}, Stage::Instance().viewport.Visible(), targets);
  // A target counts only if a tap at the centre of its showing part would reach it, so covered
  // nodes drop out.
  std::erase_if(targets, [this](const Target& t) { return t.area.IsEmpty() || HitTest(t.area.Centre()) != t.node; });
  return targets;
}

void Input::Deliver() {
  using Kind = InputEvent::Kind;
  // The queue is emptied first, so events posted by a handler wait for the next delivery.
  for (const InputEvent& event : std::exchange(queue, {})) {
    switch (event.kind) {
      case Kind::Press:
        Press(event.point);
        break;
      case Kind::Move:
        Move(event.point);
        break;
      case Kind::Release:
        Release(event.point);
        break;
      case Kind::Cancel:
        Release(std::nullopt);
        break;
      case Kind::Wheel:
        if (Node* taker = DragTaker(HitTest(event.point))) taker->OnWheel(event.notches);
        break;
      case Kind::Back:
        back.Raise();
        break;
      case Kind::Text:
        typed.Raise(event.text);
        break;
      case Kind::Erase:
        erased.Raise();
        break;
    }
  }
}

void Input::Press(Vec2 point) {
  Release(std::nullopt);
  lastPoint = point;
  // Raised before the hit test, which therefore sees whatever the listeners changed.
  pressed.Raise(point);
  held = HitTest(point);
  if (held) held->OnPress(point);
}

void Input::Move(Vec2 point) {
  if (held && Distance(lastPoint, point) > kDragThreshold) {
    dragged = DragTaker(held.Get());
    // The press has become a drag, so no tap follows. Without a taker the node stays held and can
    // still be tapped.
    if (dragged) std::exchange(held, {})->OnRelease();
  }
  if (dragged) dragged->OnDrag(std::exchange(lastPoint, point), point);
}

void Input::Release(std::optional<Vec2> point) {
  // Each handle is cleared before its node is called, so a callback that uses LetGo does not end
  // the same gesture twice.
  if (const auto node = std::exchange(dragged, {})) node->OnDragEnd();
  if (const auto node = std::exchange(held, {})) {
    // A button shrinks under the finger, which must not slip off its rim by that.
    const bool isTap =
        point && (HitTest(*point) == node.Get() || (node->IsActive() && Distance(*point, lastPoint) <= kDragThreshold &&
                                                    HitTest(node->WorldTapArea().Centre()) == node.Get()));
    // Comes after isTap is settled, as it may change the node's shape.
    node->OnRelease();
    if (isTap) node->OnTap();
  }
}

}  // namespace dravola
