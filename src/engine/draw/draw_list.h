// One frame's picture as a list of textured quads and runs of text, back to front, in canvas coordinates.
// It points into the nodes, so it is good until the next step.
#pragma once

#include <array>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/draw/pictures.h"

namespace dravola {

class Node;
struct TextLayout;

// Large enough that loading it takes a noticeable time.
inline bool IsLarge(const Picture& picture) {
  return !picture.bitmap && picture.box.Size().x * picture.box.Size().y > 150'000;
}

struct Quad {
  const Picture* picture;  // null for plain colour
  std::array<Vec2, 4> corners;
  std::array<Vec2, 4> uvs;
};

struct TextRun {
  const TextLayout* layout;
  Transform transform;
};

struct DrawCommand {
  std::variant<Quad, TextRun> shape;
  Color color;
  Rect clip;  // empty for a large picture that is out of sight, and should be kept ready
  bool grey;
};

using DrawList = std::vector<DrawCommand>;

// Draws in a node's own coordinates, with the tint and the clip that it has inherited.
struct Pen {
  DrawList& list;
  Transform transform{};
  Color color{};
  Rect clip = Rect::Everything();
  bool grey = false;

  Pen Moved(const Transform& inner, Color tint = kWhite) const {
    return {list, transform * inner, color * tint, clip, grey};
  }

  void Fill(const Rect& area) const;
  void Paint(const Picture& picture) const { Paint(picture, picture.box); }
  // Stretches the picture over `area`; a nine-slice picture keeps its borders.
  void Paint(const Picture& picture, const Rect& area) const;
  // `part` is the share of the picture to show, from (0, 0) to (1, 1).
  void PaintPart(const Picture& picture, const Rect& area, const Rect& part) const;
  // A slice of pie, clockwise from twelve o'clock.
  void PaintSector(const Picture& picture, const Rect& area, float share) const;
  void Write(const TextLayout& layout) const;
};

// Replaces the list's content with what `root` shows inside `visible`.
void BuildDrawList(const Node& root, const Rect& visible, DrawList& list);

}  // namespace dravola
