#include "hosts/desktop/media/painter.h"

#include <utility>

namespace dravola {
namespace {

Uint8 Byte(float share) { return static_cast<Uint8>(std::lround(std::clamp(share, 0.f, 1.f) * 255)); }

Color Greyed(Color c) {
  const float light = 0.26f * c.r + 0.51f * c.g + 0.1f * c.b + 0.1f;
  return {light, light, light, c.a};
}

// Glyphs are rasterised at a ladder of sizes, each a fifth above the last, so that a growing label needs few.
int GlyphSizeFor(float pixels) {
  constexpr float kStep = 1.2f;
  const float rung = std::ceil(std::log(std::clamp(pixels, 16.f, 400.f)) / std::log(kStep));
  return static_cast<int>(std::lround(std::pow(kStep, rung)));
}

// Whether the quad shows an upright rectangle of its picture, corner by corner as a pen lays them.
bool ShowsUprightPart(const Quad& quad) {
  const auto& uvs = quad.uvs;
  return uvs[0].y == uvs[1].y && uvs[2].y == uvs[3].y && uvs[0].x == uvs[3].x && uvs[1].x == uvs[2].x &&
         uvs[0].x != uvs[1].x && uvs[0].y != uvs[3].y;
}

Rect PartShown(const Quad& quad) { return Rect{quad.uvs[0], quad.uvs[0]}.Union({quad.uvs[2], quad.uvs[2]}); }

// Where a point of the picture lies, in a parallelogram that shows an upright part of it.
Vec2 PointOf(const Quad& quad, Vec2 uv) {
  const auto& [a, b, c, d] = quad.corners;
  const auto& [ua, ub, uc, ud] = quad.uvs;
  return a + (b - a) * ((uv.x - ua.x) / (ub.x - ua.x)) + (d - a) * ((uv.y - ua.y) / (ud.y - ua.y));
}

// Where an upright quad shows `part` of its picture, in window pixels.
std::optional<Rect> Shown(const Quad& quad, const Rect& part, const Viewport& view) {
  const auto& [a, b, c, d] = quad.corners;
  const bool isUpright = a.y == b.y && c.y == d.y && a.x == d.x && b.x == c.x && ShowsUprightPart(quad);
  if (part.IsEmpty() || !isUpright) return std::nullopt;
  const Rect shown = part.Intersection(PartShown(quad));
  if (shown.IsEmpty()) return std::nullopt;
  const Vec2 from = view.ToWindow(PointOf(quad, shown.min)), to = view.ToWindow(PointOf(quad, shown.max));
  return Rect{from, from}.Union({to, to});
}

// The quad without the clear margins of its picture, which would draw nothing; nothing at all when it shows only
// margin. Only a parallelogram that shows an upright part of its picture is trimmed.
std::optional<Quad> Trimmed(const Quad& quad, const Rect& content) {
  const auto& [a, b, c, d] = quad.corners;
  if (!ShowsUprightPart(quad) || Distance(a + c, b + d) > 0.01f) return quad;
  const Rect shown = PartShown(quad);
  const Rect kept = shown.Intersection(content);
  if (kept == shown) return quad;
  if (kept.IsEmpty()) return std::nullopt;

  Quad trimmed = quad;
  for (std::size_t i = 0; i < quad.uvs.size(); ++i) {
    trimmed.uvs[i] = {quad.uvs[i].x == shown.min.x ? kept.min.x : kept.max.x,
                      quad.uvs[i].y == shown.min.y ? kept.min.y : kept.max.y};
    trimmed.corners[i] = PointOf(quad, trimmed.uvs[i]);
  }
  return trimmed;
}

}  // namespace

void Painter::Paint(const DrawList& list, const Viewport& viewport,
                    std::optional<std::chrono::milliseconds> timeToLoad) {
  view = viewport;
  textures.BeginFrame(timeToLoad);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0x24, 0x10, 0x0a, 255);
  SDL_RenderClear(renderer);
  std::optional<Rect> lastClip;
  for (const DrawCommand& command : list) {
    if (std::exchange(lastClip, command.clip) != command.clip) {
      const glm::ivec2 from = view.ToWindow(command.clip.min) + 0.5f, to = view.ToWindow(command.clip.max) + 0.5f;
      clip = {from.x, from.y, to.x - from.x, to.y - from.y};
    }
    std::visit([&](const auto& shape) { Paint(shape, command); }, command.shape);
  }

  for (const Batches::Run& run : batches.Gather()) {
    if (run.key.texture) {
      SDL_SetTextureBlendMode(run.key.texture, run.key.blend);
    } else {
      SDL_SetRenderDrawBlendMode(renderer, run.key.blend);
    }
    SDL_RenderGeometry(renderer, run.key.texture, run.triangles.data(), static_cast<int>(run.triangles.size()), nullptr,
                       0);
  }
}

const Textures::Sprite& Painter::SpriteOf(const Quad& quad, const DrawCommand& command) {
  // An animated scale must not swap textures to and fro, so only a picture that is drawn clearly larger than
  // its own size counts as needing more than the window's density.
  const Picture& picture = *quad.picture;
  const bool isEnlarged = !picture.IsSliced() && !IsLarge(picture) &&
                          Distance(quad.corners[0], quad.corners[1]) > picture.box.Size().x * 1.35f;
  return textures.Of(picture, view.PixelsPerCanvasPixel() * (isEnlarged ? 2.f : 1.f), command.grey);
}

void Painter::Paint(const Quad& quad, const DrawCommand& command) {
  if (quad.picture == nullptr) return Submit(nullptr, quad, command.color);
  // Even out of sight, a large picture is kept ready.
  const Textures::Sprite& sprite = SpriteOf(quad, command);
  if (command.clip.IsEmpty()) return;
  if (const auto trimmed = Trimmed(quad, sprite.content)) Submit(&sprite, *trimmed, command.color);
}

void Painter::Paint(const TextRun& run, const DrawCommand& command) {
  const TextLayout& layout = *run.layout;
  const float zoom = Length(run.transform.xAxis) > 1.35f ? 2 : 1;
  const int pixelSize = GlyphSizeFor(layout.size * view.PixelsPerCanvasPixel() * zoom);
  const float toCanvas = layout.size / static_cast<float>(pixelSize);

  const auto paintGlyph = [&](const TextLayout::Glyph& glyph, int outline, Color color) {
    const Textures::Sprite& sprite = textures.Of(glyph.codepoint, pixelSize, outline);
    Quad quad{nullptr, {}, {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}};
    for (std::size_t i = 0; i < quad.corners.size(); ++i) {
      quad.corners[i] = run.transform(glyph.position + (sprite.box.min + sprite.box.Size() * quad.uvs[i]) * toCanvas);
    }
    Submit(&sprite, quad, (command.grey ? Greyed(color) : color) * command.color);
  };
  if (const int outline = static_cast<int>(std::lround(layout.style.outline * static_cast<float>(pixelSize)))) {
    for (const auto& glyph : layout.glyphs) paintGlyph(glyph, outline, layout.style.outlineColor);
  }
  for (const auto& glyph : layout.glyphs) paintGlyph(glyph, 0, glyph.color);
}

void Painter::Submit(const Textures::Sprite* sprite, const Quad& quad, Color color) {
  static const SDL_BlendMode kPremultiplied =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  SDL_Texture* texture = sprite ? sprite->texture : nullptr;
  if (sprite != nullptr && texture == nullptr) return;
  // Backdrops are most of a frame's pixels, and need no blending.
  const bool isOpaque = (sprite == nullptr || sprite->IsOpaque()) && color.a >= 1;

  const SDL_Color tint{Byte(color.r * color.a), Byte(color.g * color.a), Byte(color.b * color.a), Byte(color.a)};
  std::array<SDL_Vertex, 4> vertices{};
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vec2 pixel = view.ToWindow(quad.corners[i]);
    const Vec2 uv = sprite ? sprite->uvs.min + sprite->uvs.Size() * quad.uvs[i] : quad.uvs[i];
    vertices[i] = {{pixel.x, pixel.y}, tint, {uv.x, uv.y}};
  }
  const Rect core = sprite ? sprite->core : Rect{{0, 0}, {1, 1}};
  const std::optional<Rect> hides = tint.a == 255 ? Shown(quad, core, view) : std::nullopt;
  batches.Add({texture, isOpaque ? SDL_BLENDMODE_NONE : kPremultiplied}, vertices, clip, hides,
              sprite ? Shown(quad, sprite->hole, view) : std::nullopt);
}

}  // namespace dravola
