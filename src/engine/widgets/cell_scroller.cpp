/*
 * Keeps two positions: place, which runs on without wrapping as the carousel turns, and selected,
 * which stays from 0 to cellCount - 1. OffsetOf links them by the shorter way round. ScrollTo
 * changes the selection at once and lets place follow.
 */
#include "engine/widgets/cell_scroller.h"

namespace dravola {
namespace {

constexpr float kSnapSeconds = 0.3f;
// A drag of this share of a cell is enough to turn to the next.
constexpr float kTurningDrag = 0.15f;

}  // namespace

CellScroller::CellScroller(int cellCount, float cellWidth) : cellCount(cellCount), cellWidth(cellWidth) {
  tapArea = Rect::Everything();
}

float CellScroller::OffsetOf(int cell) const {
  // The remainder is taken to the nearest multiple: of 5 cells, with place at 0, cell 4 stands at
  // -1.
  return std::remainder(static_cast<float>(cell) - place, static_cast<float>(cellCount));
}

void CellScroller::JumpTo(int cell) {
  StopTweens("scroll");
  Select(cell);
  MoveToPlace(static_cast<float>(selected));
}

void CellScroller::ScrollTo(int cell, float seconds, Ease ease) {
  Select(cell);
  Animate(seconds, ease, [this, from = place, way = OffsetOf(cell)](float t) { MoveToPlace(from + way * t); })
      .Real()
      .Key("scroll");
}

void CellScroller::OnDrag(Vec2 canvasFrom, Vec2 canvasTo) {
  StopTweens("scroll");
  MoveToPlace(place + (canvasFrom.x - canvasTo.x) / cellWidth);
}

void CellScroller::OnDragEnd() {
  const float dragged = -OffsetOf(selected);
  // A drag of 0.1 cells turns none and snaps back, 0.2 turns one, and -1.3 turns two the other
  // way.
  const float turned = std::copysign(std::ceil(std::abs(dragged) - kTurningDrag), dragged);
  ScrollTo(selected + static_cast<int>(turned), kSnapSeconds, ease::OutQuad);
}

void CellScroller::OnWheel(float notches) { ScrollTo(selected + (notches < 0 ? 1 : -1), kSnapSeconds, ease::OutQuad); }

void CellScroller::MoveToPlace(float value) {
  place = value;
  valueChanged.Raise(place);
}

void CellScroller::Select(int cell) {
  // The % of a negative number is not positive, hence the second step: -1 of 5 becomes 4.
  const int wrapped = (cell % cellCount + cellCount) % cellCount;
  if (std::exchange(selected, wrapped) != wrapped) selectionChanged.Raise(selected);
}

}  // namespace dravola
