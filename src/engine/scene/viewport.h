// How the canvas sits in the window: all of it shows, centred, and a window of another shape shows more around it.
#pragma once

#include "engine/core/geometry.h"

namespace dravola {

struct Viewport {
  // Backdrops reach this far. A window that is wider or taller still gets bars.
  static constexpr Vec2 kWidestView{2560, 1440};

  Vec2 windowSize = kCanvasSize;

  float PixelsPerCanvasPixel() const { return std::min(windowSize.x / kCanvasSize.x, windowSize.y / kCanvasSize.y); }
  Vec2 ToCanvas(Vec2 pixel) const { return (pixel - windowSize / 2.f) / PixelsPerCanvasPixel(); }
  Vec2 ToWindow(Vec2 point) const { return point * PixelsPerCanvasPixel() + windowSize / 2.f; }

  // The part of the canvas's plane that can be seen.
  Rect Visible() const {
    return Rect::Centred(windowSize / PixelsPerCanvasPixel()).Intersection(Rect::Centred(kWidestView));
  }
};

}  // namespace dravola
