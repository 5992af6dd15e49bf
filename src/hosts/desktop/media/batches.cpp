/*
 * Add only records sprites, since what hides them may come later. Gather walks them from last to
 * first, letting Cut split each one's clips around the opaque areas above it, then goes through
 * them in drawing order and hands each remaining piece to Place. Place turns a piece into
 * triangles, and RunFor picks the run that takes them. The runs stay in the object until the next
 * Gather clears them.
 */
#include "hosts/desktop/media/batches.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace dravola {
namespace {

bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }

Vec2 At(const SDL_Vertex& vertex) { return {vertex.position.x, vertex.position.y}; }

Rect InsideOf(const SDL_Rect& clip) { return {Vec2(clip.x, clip.y), Vec2(clip.x + clip.w, clip.y + clip.h)}; }

float AreaOf(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y; }

SDL_Vertex Between(const SDL_Vertex& from, const SDL_Vertex& to, float share) {
  const auto mix = [share](float a, float b) { return a + (b - a) * share; };
  return {{mix(from.position.x, to.position.x), mix(from.position.y, to.position.y)},
          from.color,
          {mix(from.tex_coord.x, to.tex_coord.x), mix(from.tex_coord.y, to.tex_coord.y)}};
}

// A triangle cut to a rectangle is a polygon of up to seven corners, added as a fan of triangles. Each triangle is
// cut on its own, since the two halves of a quad need not map the picture alike.
void CutTriangle(const std::array<SDL_Vertex, 3>& triangle, const SDL_Rect& clip, std::vector<SDL_Vertex>& out) {
  // Each side of the clip adds at most one corner, so 3 + 4 = 7 fit in the eight places.
  std::array<SDL_Vertex, 8> polygon{triangle[0], triangle[1], triangle[2]}, next{};
  std::size_t corners = 3;
  const auto left = static_cast<float>(clip.x), top = static_cast<float>(clip.y);
  const auto right = static_cast<float>(clip.x + clip.w), bottom = static_cast<float>(clip.y + clip.h);
  const std::array<float (*)(const SDL_Vertex&, float), 4> insideBy{
      [](const SDL_Vertex& v, float edge) { return v.position.x - edge; },
      [](const SDL_Vertex& v, float edge) { return edge - v.position.x; },
      [](const SDL_Vertex& v, float edge) { return v.position.y - edge; },
      [](const SDL_Vertex& v, float edge) { return edge - v.position.y; }};
  const std::array edges{left, right, top, bottom};
  for (std::size_t side = 0; side < 4 && corners >= 3; ++side) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < corners; ++i) {
      const SDL_Vertex& from = polygon[i];
      const SDL_Vertex& to = polygon[(i + 1) % corners];
      const float a = insideBy[side](from, edges[side]), b = insideBy[side](to, edges[side]);
      if (a >= 0) next[kept++] = from;
      // The edge crosses this side. With a = 3 and b = -1 the crossing lies 3/4 of the way along.
      // Only one of the two is negative, so a - b is not zero.
      if ((a >= 0) != (b >= 0)) next[kept++] = Between(from, to, a / (a - b));
    }
    polygon = next;
    corners = kept;
  }
  for (std::size_t i = 1; i + 1 < corners; ++i) out.insert(out.end(), {polygon[0], polygon[i], polygon[i + 1]});
}

}  // namespace

void Batches::Add(const Key& key, const std::array<SDL_Vertex, 4>& corners, const SDL_Rect& clip,
                  std::optional<Rect> hides, std::optional<Rect> isClear) {
  if (SDL_RectEmpty(&clip)) return;
  Rect shape{At(corners[0]), At(corners[0])};
  for (const SDL_Vertex& corner : corners) shape = shape.Union({At(corner), At(corner)});
  // Only the pixels that it covers whole.
  const auto inner = [&clip](const Rect& area) -> std::optional<Rect> {
    // Rounds inwards: 10.3 to 20.7 becomes 11 to 20. Rounding outwards would count pixels that the
    // area covers only in part.
    const Rect pixels =
        Rect{{std::ceil(area.min.x), std::ceil(area.min.y)}, {std::floor(area.max.x), std::floor(area.max.y)}};
    if (pixels.Intersection(InsideOf(clip)).IsEmpty()) return std::nullopt;
    return pixels.Intersection(InsideOf(clip));
  };
  Sprite& sprite = sprites.emplace_back(Sprite{key, corners, shape, hides ? inner(*hides) : std::nullopt, {clip}});
  // A clear hole is cut out as if something covered it, and by the same rule a small sprite is
  // left whole.
  if (const auto clear = isClear ? inner(*isClear) : std::nullopt) Cut(sprite, *clear);
}

const std::vector<Batches::Run>& Batches::Gather() {
  std::vector<Rect> covers;
  for (auto sprite = sprites.rbegin(); sprite != sprites.rend(); ++sprite) {
    // The covers so far all come from later sprites. This one's own area joins them only
    // afterwards, or it would hide itself.
    for (const Rect& cover : covers) Cut(*sprite, cover);
    if (!sprite->hides) continue;
    covers.push_back(*sprite->hides);
    // Largest first, so that the one dropped beyond kCovers is the smallest.
    std::ranges::sort(covers, std::greater{}, AreaOf);
    if (covers.size() > kCovers) covers.pop_back();
  }
  runs.clear();
  for (const Sprite& sprite : sprites) {
    for (const SDL_Rect& clip : sprite.clips) Place(sprite, clip);
  }
  sprites.clear();
  return runs;
}

// Drops the pieces that lie under the cover, and cuts a piece that it hides a good part of into the bands around it.
void Batches::Cut(Sprite& sprite, const Rect& cover) {
  constexpr float kSmall = 32 * 32;
  std::vector<SDL_Rect> pieces;
  for (const SDL_Rect& clip : sprite.clips) {
    // A pixel that an edge only touches may still be drawn.
    const Rect area = sprite.shape.Grown(1).Intersection(InsideOf(clip));
    const Rect hidden = area.Intersection(cover);
    if (area.IsEmpty() || hidden == area) continue;
    // Cutting can turn one piece into four, so it has to save enough. A piece of 100 by 100 pixels
    // is cut once 2500 are hidden, and a far larger one once 4096 are, however small a share that
    // is.
    const bool isWorthCutting = !hidden.IsEmpty() && AreaOf(area) >= kSmall &&
                                (AreaOf(hidden) * 4 >= AreaOf(area) || AreaOf(hidden) >= 4 * kSmall);
    if (!isWorthCutting) {
      pieces.push_back(clip);
      continue;
    }
    // Add has rounded the covers to whole pixels, so the casts lose nothing.
    const auto pixel = [](float at) { return static_cast<int>(at); };
    const int left = pixel(cover.min.x), right = pixel(cover.max.x), top = pixel(cover.min.y);
    const int bottom = pixel(cover.max.y), clipRight = clip.x + clip.w, clipBottom = clip.y + clip.h;
    // The side bands keep to the cover's rows, so that no two bands overlap and blend a pixel
    // twice. A cover from (20, 30) to (60, 70) in a clip of 100 by 100 leaves 100 by 30 above and
    // below, 20 by 40 on the left and 40 by 40 on the right.
    const int middleTop = std::max(top, clip.y), middleHeight = std::min(bottom, clipBottom) - middleTop;
    for (const SDL_Rect band :
         {SDL_Rect{clip.x, clip.y, clip.w, top - clip.y}, SDL_Rect{clip.x, bottom, clip.w, clipBottom - bottom},
          SDL_Rect{clip.x, middleTop, left - clip.x, middleHeight},
          SDL_Rect{right, middleTop, clipRight - right, middleHeight}}) {
      SDL_Rect piece{};
      // Where the cover reaches past the clip a band has no size or a negative one, and SDL finds
      // no intersection.
      if (SDL_IntersectRect(&band, &clip, &piece) == SDL_TRUE) pieces.push_back(piece);
    }
  }
  sprite.clips = std::move(pieces);
}

void Batches::Place(const Sprite& sprite, const SDL_Rect& clip) {
  const Rect inside = InsideOf(clip);
  const Rect area = sprite.shape.Intersection(inside);
  if (area.IsEmpty()) return;
  cut.clear();
  const auto& corners = sprite.corners;
  const std::array<SDL_Vertex, 3> first{corners[0], corners[1], corners[2]}, second{corners[0], corners[2], corners[3]};
  if (sprite.shape == area) {
    cut.insert(cut.end(), first.begin(), first.end());
    cut.insert(cut.end(), second.begin(), second.end());
  } else {
    CutTriangle(first, clip, cut);
    CutTriangle(second, clip, cut);
  }
  // A pixel that an edge only touches may still be drawn.
  Run& run = RunFor(sprite.key, area.Grown(1).Intersection(inside));
  run.triangles.insert(run.triangles.end(), cut.begin(), cut.end());
}

// The reference holds only until another run is added, which may move them all, so Place uses it
// at once.
Batches::Run& Batches::RunFor(const Key& key, const Rect& area) {
  const auto overlaps = [&area](const Run& run) {
    // The bounds are a quick first test. The areas decide, since scattered sprites leave gaps
    // between them.
    return Overlap(run.bounds, area) && std::ranges::any_of(run.areas, [&](const Rect& a) { return Overlap(a, area); });
  };
  Run* joined = nullptr;
  const std::size_t oldest = runs.size() > kLookBack ? runs.size() - kLookBack : 0;
  for (std::size_t i = runs.size(); i-- > oldest;) {
    // Compared before the overlap, since a sprite may overlap its own run: its triangles go after
    // those already there.
    if (runs[i].key == key) {
      joined = &runs[i];
      break;
    }
    // Joining an older run would draw the sprite beneath this one.
    if (overlaps(runs[i])) break;
  }
  if (joined == nullptr) joined = &runs.emplace_back(Run{key, {}, {}, area});
  joined->areas.push_back(area);
  joined->bounds = joined->bounds.Union(area);
  return *joined;
}

}  // namespace dravola
