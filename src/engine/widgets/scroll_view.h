// A window onto content that is longer than it: it follows drags, glides on after them, and takes the wheel.
#pragma once

#include "engine/scene/node.h"

namespace dravola {

class ScrollView : public Node {
 public:
  enum class Axis { Horizontal, Vertical };

  ScrollView(std::string name, Vec2 size, Axis axis);

  // The content's origin is where it begins: the middle of the view's left edge, or of its top edge.
  Node& Content() const { return content; }
  void SetContentLength(float length);
  void SetSize(Vec2 size);

  // How far the content has scrolled, from 0 to MaxOffset().
  float Offset() const { return offset; }
  float MaxOffset() const;
  void SetOffset(float value);
  // The offset that brings a place along the content nearest to the middle of the view.
  float OffsetToCentre(float place) const;
  // Eases there at twice the remaining distance a second, but `slowestSpeed` at least. A drag ends it.
  void GlideTo(float target, float slowestSpeed = 600);
  bool IsGliding() const { return glideTarget.has_value(); }
  // Where it is gliding to, or where it stands.
  float GlideTarget() const { return glideTarget.value_or(offset); }
  // Scrolls the least that shows the whole of a rectangle on the canvas, or its middle when it is longer than the
  // view, and holds still there.
  void BringIntoView(Rect canvasArea);

  bool IsTarget() const override { return false; }
  bool TakesDrags() const override { return true; }
  void OnPress(Vec2 canvasPoint) override;
  void OnDrag(Vec2 canvasFrom, Vec2 canvasTo) override;
  void OnDragEnd() override { dragging = false; }
  void OnWheel(float notches) override;

 private:
  void Update() override;
  void Scroll(float to);
  float Along(Vec2 v) const { return axis == Axis::Horizontal ? v.x : v.y; }

  Axis axis;
  Node& content;
  float contentLength = 0;
  float offset = 0;
  float velocity = 0;
  float draggedThisFrame = 0;
  bool dragging = false;
  std::optional<float> glideTarget;
  float glideSpeed = 0;
};

// Scrolls each view that holds the node, innermost first, so as to show `area`, in the node's own coordinates.
void BringIntoView(const Node& node, Rect area);
// Whether a point on the canvas can be seen where the node is: inside the visible area, and inside its own clip and
// that of every node above it. False for a node that is not active.
bool IsInView(const Node& node, Vec2 canvasPoint);

}  // namespace dravola
