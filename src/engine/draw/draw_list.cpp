/*
 * Walks the node tree and turns it into draw commands. BuildDrawList starts DrawTree at the root,
 * and each node gets a Pen derived from its parent's, so transform, tint, clip and greyness build
 * up on the way down. Nodes draw through that Pen, whose methods append to one shared list: quads
 * are mapped to canvas coordinates at once, while text carries its transform along.
 */
#include "engine/draw/draw_list.h"

#include "engine/scene/node.h"
#include "engine/text/text_layout.h"

namespace dravola {
namespace {

// Clockwise from the top left, with y downwards. Corners and texture coordinates share this order,
// so they pair up by index.
std::array<Vec2, 4> Corners(const Rect& r) { return {r.min, Vec2{r.max.x, r.min.y}, r.max, Vec2{r.min.x, r.max.y}}; }

bool Shows(const Pen& pen, const Rect& area) { return !pen.transform.Bounds(area).Intersection(pen.clip).IsEmpty(); }

void AddQuad(const Pen& pen, const Picture* picture, std::array<Vec2, 4> corners, const std::array<Vec2, 4>& uvs) {
  for (Vec2& corner : corners) corner = pen.transform(corner);
  pen.list.push_back({Quad{picture, corners, uvs}, pen.color, pen.clip, pen.grey});
}

void DrawTree(const Node& node, const Pen& outer) {
  if (!node.IsActiveSelf() || node.alpha <= 0) return;
  Pen pen = outer.Moved(node.LocalTransform(), node.tint * kWhite.WithAlpha(std::min(node.alpha, 1.f)));
  pen.grey = pen.grey || node.grey;
  if (node.clip) pen.clip = pen.clip.Intersection(pen.transform.Bounds(*node.clip));
  // Prunes the whole subtree, which then adds no commands at all, not even those that keep large
  // pictures ready.
  if (pen.clip.IsEmpty()) return;

  auto child = node.Children().begin();
  // Children with a negative depth go behind the node's own drawing and the rest in front.
  // Stopping at the first other child relies on the children being sorted by depth.
  for (; child != node.Children().end() && (*child)->Depth() < 0; ++child) DrawTree(**child, pen);
  node.Draw(pen);
  for (; child != node.Children().end(); ++child) DrawTree(**child, pen);
}

}  // namespace

void Pen::Fill(const Rect& area) const {
  if (!area.IsEmpty()) AddQuad(*this, nullptr, Corners(area), {});
}

void Pen::Paint(const Picture& picture, const Rect& area) const {
  if (!Shows(*this, area)) {
    if (IsLarge(picture)) list.push_back({Quad{&picture, {}, {}}, color, {}, grey});
    return;
  }
  if (!picture.IsSliced()) return AddQuad(*this, &picture, Corners(area), Corners({{0, 0}, {1, 1}}));

  // An area smaller than the borders squeezes them.
  const Vec2 borders = picture.nearBorder + picture.farBorder;
  // Borders of 20 and 30 on an area 25 wide give 25 / 50 = 0.5, so they shrink to 10 and 15 and
  // the middle column vanishes. The max with 1 avoids a division by zero on an axis without
  // borders.
  const Vec2 squeeze{std::min(1.f, area.Size().x / std::max(borders.x, 1.f)),
                     std::min(1.f, area.Size().y / std::max(borders.y, 1.f))};
  const std::array cuts{area.min, area.min + picture.nearBorder * squeeze, area.max - picture.farBorder * squeeze,
                        area.max};
  // The cuts as shares of the picture's own size. They are not squeezed, so a narrowed border
  // still shows its whole texture.
  const std::array uvs{Vec2(0), picture.nearBorder / picture.box.Size(), 1.f - picture.farBorder / picture.box.Size(),
                       Vec2(1)};
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const auto cell = [&](const std::array<Vec2, 4>& at) {
        return Rect{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
      };
      if (!cell(cuts).IsEmpty()) AddQuad(*this, &picture, Corners(cell(cuts)), Corners(cell(uvs)));
    }
  }
}

void Pen::PaintPart(const Picture& picture, const Rect& area, const Rect& part) const {
  const Rect shown{area.min + area.Size() * part.min, area.min + area.Size() * part.max};
  if (Shows(*this, shown)) AddQuad(*this, &picture, Corners(shown), Corners(part));
}

void Pen::PaintSector(const Picture& picture, const Rect& area, float share) const {
  // Follows a ray from the centre to the edge of the unit square. Dividing by twice the larger
  // component brings that one to 0.5, so 45 degrees lands on the top right corner, (1, 0).
  const auto onRim = [](float degrees) {
    const Vec2 ray = Direction(degrees - 90);
    return 0.5f + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
  };
  for (int quarter = 0; static_cast<float>(quarter) < share * 4; ++quarter) {
    const float from = 90 * static_cast<float>(quarter);
    const float to = std::min(from + 90, share * 360);
    // One quad for each quarter begun: centre, start, mid-quarter and end. With a share of 0.3 the
    // second quarter runs from 90 to 108 degrees, so its last two points coincide.
    const std::array uvs{Vec2(0.5f), onRim(from), onRim(std::min(from + 45, to)), onRim(to)};
    std::array<Vec2, 4> corners = uvs;
    for (Vec2& corner : corners) corner = area.min + area.Size() * corner;
    AddQuad(*this, &picture, corners, uvs);
  }
}

void Pen::Write(const TextLayout& layout) const {
  if (Shows(*this, layout.bounds.Grown(layout.size))) list.push_back({TextRun{&layout, transform}, color, clip, grey});
}

void BuildDrawList(const Node& root, const Rect& visible, DrawList& list) {
  list.clear();
  DrawTree(root, {.list = list, .clip = visible});
}

}  // namespace dravola
