// A node that keeps to an edge or a corner of what the window shows. Its parent must lie at the canvas's centre.
#pragma once

#include "engine/scene/stage.h"

namespace dravola {

namespace edge {
inline constexpr Vec2 kTopLeft{-1, -1}, kTop{0, -1}, kTopRight{1, -1}, kLeft{-1, 0}, kRight{1, 0};
inline constexpr Vec2 kBottomLeft{-1, 1}, kBottom{0, 1}, kBottomRight{1, 1};
}  // namespace edge

class Pinned : public Node {
 public:
  explicit Pinned(Vec2 edge) : edge(edge) { Follow(); }

 private:
  void Update() override { Follow(); }
  void Follow() { position = VisibleArea().max * edge; }

  Vec2 edge;
};

}  // namespace dravola
