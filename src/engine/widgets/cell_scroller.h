// An endless carousel: it turns drags and the wheel into a position counted in cells, and snaps to a whole one.
// Its owner places the cells, which are its children.
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace dravola {

class CellScroller : public Node {
 public:
  CellScroller(int cellCount, float cellWidth);

  // How many cells to the right of the middle a cell stands, the short way round.
  float OffsetOf(int cell) const;

  void JumpTo(int cell);
  void ScrollTo(int cell, float seconds, Ease ease);

  bool IsTarget() const override { return false; }
  bool TakesDrags() const override { return true; }
  void OnDrag(Vec2 canvasFrom, Vec2 canvasTo) override;
  void OnDragEnd() override;
  void OnWheel(float notches) override;

  Signal<float> valueChanged;
  Signal<int> selectionChanged;

 private:
  void MoveToPlace(float value);
  void Select(int cell);

  int cellCount;
  float cellWidth;
  float place = 0;
  int selected = 0;
};

}  // namespace dravola
