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

}  // namespace

void Painter::Paint(const DrawList& list, const Viewport& viewport,
                    std::optional<std::chrono::milliseconds> timeToLoad) {
  view = viewport;
  textures.BeginFrame(timeToLoad);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0x24, 0x10, 0x0a, 255);
  SDL_RenderClear(renderer);
  std::optional<Rect> clip;
  for (const DrawCommand& command : list) {
    if (!command.clip.IsEmpty() && std::exchange(clip, command.clip) != command.clip) Clip(command.clip);
    std::visit([&](const auto& shape) { Paint(shape, command); }, command.shape);
  }
}

void Painter::Clip(const Rect& clip) {
  const glm::ivec2 from = view.ToWindow(clip.min) + 0.5f, to = view.ToWindow(clip.max) + 0.5f;
  const SDL_Rect pixels{from.x, from.y, to.x - from.x, to.y - from.y};
  SDL_RenderSetClipRect(renderer, &pixels);
}

void Painter::Paint(const Quad& quad, const DrawCommand& command) {
  if (quad.picture == nullptr) return Submit(nullptr, quad, command.color);
  // An animated scale must not swap textures to and fro, so only a picture that is drawn clearly larger than
  // its own size counts as needing more than the window's density.
  const Picture& picture = *quad.picture;
  const bool isEnlarged = !picture.IsSliced() && !IsLarge(picture) &&
                          Distance(quad.corners[0], quad.corners[1]) > picture.box.Size().x * 1.35f;
  const auto& sprite = textures.Of(picture, view.PixelsPerCanvasPixel() * (isEnlarged ? 2.f : 1.f), command.grey);
  if (!command.clip.IsEmpty()) Submit(&sprite, quad, command.color);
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
  SDL_Texture* texture = sprite ? sprite->texture.get() : nullptr;
  if (sprite == nullptr) {
    SDL_SetRenderDrawBlendMode(renderer, kPremultiplied);
  } else if (texture != nullptr) {
    // Backdrops are most of a frame's pixels, and need no blending.
    SDL_SetTextureBlendMode(texture, sprite->isOpaque && color.a >= 1 ? SDL_BLENDMODE_NONE : kPremultiplied);
  } else {
    return;
  }

  const SDL_Color tint{Byte(color.r * color.a), Byte(color.g * color.a), Byte(color.b * color.a), Byte(color.a)};
  std::array<SDL_Vertex, 4> vertices{};
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vec2 pixel = view.ToWindow(quad.corners[i]);
    vertices[i] = {{pixel.x, pixel.y}, tint, {quad.uvs[i].x, quad.uvs[i].y}};
  }
  constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer, texture, vertices.data(), vertices.size(), kTriangles.data(), kTriangles.size());
}

}  // namespace dravola
