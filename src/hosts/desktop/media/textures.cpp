#include "hosts/desktop/media/textures.h"

#include <SDL_image.h>
#include <malloc.h>

#include <limits>
#include <span>

#include "engine/core/log.h"
#include "engine/draw/draw_list.h"

namespace dravola {
namespace {

// Beyond this many bytes, whatever has not been drawn for a couple of seconds goes.
constexpr std::size_t kComfortableBytes = 64 << 20;
constexpr int kIdleFrames = 120;
constexpr int kLargeBlock = 1 << 20;

struct Pixel {
  std::uint8_t r, g, b, a;
};

std::span<Pixel> PixelsOf(SDL_Surface& surface) {
  return {static_cast<Pixel*>(surface.pixels),
          static_cast<std::size_t>(surface.w) * static_cast<std::size_t>(surface.h)};
}

const Pixel& PixelAt(std::span<const Pixel> pixels, int width, int x, int y) {
  return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
}

Surface Premultiplied(SDL_Surface* source) {
  Surface surface(source ? SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  if (!surface) return nullptr;
  for (Pixel& p : PixelsOf(*surface)) {
    const auto scaled = [&p](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * p.a / 255); };
    if (p.a != 255) p = {scaled(p.r), scaled(p.g), scaled(p.b), p.a};
  }
  return surface;
}

Surface Resized(SDL_Surface& source, int width, int height) {
  Surface resized(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_SoftStretchLinear(&source, nullptr, resized.get(), nullptr);
  return resized;
}

// Pictures are kept at the size they are shown at, or a little above: the window's density rounded up to a rung of
// a ladder, each a tenth above the last. Smaller is quicker to draw, and SDL has no mipmaps, so a picture drawn at
// under its size would sparkle.
constexpr float kRung = 1.1f;

int RungOf(float density) {
  return static_cast<int>(std::ceil(std::log(std::clamp(density, 0.2f, 2.f)) / std::log(kRung) - 1e-3f));
}

// A large rectangle about the middle where every pixel has the alpha `alpha`: it grows along the middle row, then up
// and down while the rows it spans stay so, or the same way from the middle column, whichever is larger. Smoothing
// reads a pixel beyond it, so it keeps off its neighbours by one.
Rect CoreOf(SDL_Surface& surface, std::uint8_t alpha) {
  const int width = surface.w, height = surface.h;
  const std::span<Pixel> pixels = PixelsOf(surface);
  const auto isSo = [&](int x, int y) { return PixelAt(pixels, width, x, y).a == alpha; };
  const auto rowIsSo = [&](int y, int from, int to) {
    for (int x = from; x < to; ++x) {
      if (!isSo(x, y)) return false;
    }
    return true;
  };
  const auto columnIsSo = [&](int x, int from, int to) {
    for (int y = from; y < to; ++y) {
      if (!isSo(x, y)) return false;
    }
    return true;
  };
  const int middleX = width / 2, middleY = height / 2;
  if (width == 0 || height == 0 || !isSo(middleX, middleY)) return {};

  int left = middleX, right = middleX + 1, top = middleY, bottom = middleY + 1;
  while (left > 0 && isSo(left - 1, middleY)) --left;
  while (right < width && isSo(right, middleY)) ++right;
  while (top > 0 && rowIsSo(top - 1, left, right)) --top;
  while (bottom < height && rowIsSo(bottom, left, right)) ++bottom;
  struct Box {
    int left, top, right, bottom;
    int Area() const { return (right - left) * (bottom - top); }
  };
  const Box wide{left, top, right, bottom};

  left = middleX, right = middleX + 1, top = middleY, bottom = middleY + 1;
  while (top > 0 && isSo(middleX, top - 1)) --top;
  while (bottom < height && isSo(middleX, bottom)) ++bottom;
  while (left > 0 && columnIsSo(left - 1, top, bottom)) --left;
  while (right < width && columnIsSo(right, top, bottom)) ++right;
  const Box tall{left, top, right, bottom};
  const Box core = tall.Area() > wide.Area() ? tall : wide;

  const Vec2 size(width, height);
  const Vec2 from(core.left > 0 ? core.left + 1 : 0, core.top > 0 ? core.top + 1 : 0);
  const Vec2 to(core.right < width ? core.right - 1 : width, core.bottom < height ? core.bottom - 1 : height);
  return Rect{from / size, to / size};
}

// The pixels that are not wholly clear, with one more all round for the smoothing at their edge.
Rect ContentOf(SDL_Surface& surface) {
  const std::span<Pixel> pixels = PixelsOf(surface);
  glm::ivec2 low{surface.w, surface.h}, high{-1, -1};
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (PixelAt(pixels, surface.w, x, y).a == 0) continue;
      low = {std::min(low.x, x), std::min(low.y, y)};
      high = {std::max(high.x, x), std::max(high.y, y)};
    }
  }
  if (high.x < 0) return {};
  const Vec2 size(surface.w, surface.h);
  return Rect{Vec2(low - 1) / size, Vec2(high + 2) / size}.Intersection({{0, 0}, {1, 1}});
}

void MakeGrey(SDL_Surface& surface) {
  for (Pixel& p : PixelsOf(surface))
    p.r = p.g = p.b = static_cast<std::uint8_t>((p.r * 66 + p.g * 130 + p.b * 26 + p.a * 24) >> 8);
}

// Decoding and sizing are the slow part, done on another thread for a large picture.
Textures::Decoded Decode(const Picture& picture, const std::string& path, int rung, bool grey) {
  Surface source;
  if (const Bitmap* bitmap = picture.bitmap.get()) {
    // SDL only reads these pixels.
    source.reset(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap->rgba.data()), bitmap->width,
                                                    bitmap->height, 32, bitmap->width * 4, SDL_PIXELFORMAT_RGBA32));
  } else {
    source.reset(IMG_Load(path.c_str()));
  }
  Surface pixels = Premultiplied(source.get());
  if (!pixels) {
    log::Error("Could not load {}: {}", path, SDL_GetError());
    return {};
  }
  // Each halving reads every pixel of the one before, so that none is skipped.
  const float width = picture.bitmap ? static_cast<float>(pixels->w) : picture.box.Size().x * std::pow(kRung, rung);
  while (static_cast<float>(pixels->w) >= width * 2 && pixels->w > 1)
    pixels = Resized(*pixels, (pixels->w + 1) / 2, (pixels->h + 1) / 2);
  if (static_cast<float>(pixels->w) > width * 1.02f) {
    const float share = width / static_cast<float>(pixels->w);
    pixels = Resized(*pixels, std::max(1, static_cast<int>(std::lround(width))),
                     std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels->h) * share))));
  }
  if (grey) MakeGrey(*pixels);
  const Rect content = ContentOf(*pixels), core = CoreOf(*pixels, 255), hole = CoreOf(*pixels, 0);
  return {std::move(pixels), content, core, hole};
}

}  // namespace

Textures::Textures(SDL_Renderer* renderer, const DiskAssets& assets, Fonts& fonts)
    : renderer(renderer), assets(assets), fonts(fonts), atlas(renderer) {
  // Here, so that the decoding threads do not race to do it.
  IMG_Init(IMG_INIT_PNG);
  // Pixels come in large blocks, on several threads. Each goes straight to the system and back, so that what a
  // scene let go is not kept in the heaps for the next.
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

const Textures::Sprite& Textures::Of(const Picture& picture, float density, bool grey) {
  const int rung = picture.bitmap ? 0 : RungOf(density);
  const void* identity = picture.bitmap ? static_cast<const void*>(picture.bitmap.get()) : &picture;
  const auto [entry, isNew] = pictures.try_emplace({identity, rung, grey});
  Sprite& sprite = entry->second;
  sprite.lastUsed = frame;
  if (isNew) {
    sprite.source = picture.bitmap;
    sprite.decoding = std::async(deadline && IsLarge(picture) ? std::launch::async : std::launch::deferred, Decode,
                                 picture, assets.PathOf("art/" + picture.name + ".png"), rung, grey);
  }
  if (!sprite.decoding.valid()) return sprite;
  const bool isWaiting =
      IsTimeUp() || (deadline && sprite.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout);
  if (isWaiting) return ReadySizeOf(identity, grey).value_or(sprite);

  Decoded decoded = sprite.decoding.get();
  if (!decoded.pixels) return sprite;
  sprite.content = decoded.content;
  sprite.core = decoded.core;
  sprite.hole = decoded.hole;
  // A picture made at run time may be a video's, whose frames come and go too fast to share a page.
  Upload(sprite, *decoded.pixels, !picture.bitmap);
  return sprite;
}

// Once the window changes size, the picture is shown at the size it had until it is ready at the new one.
std::optional<std::reference_wrapper<const Textures::Sprite>> Textures::ReadySizeOf(const void* identity, bool grey) {
  for (auto other = pictures.lower_bound({identity, std::numeric_limits<int>::min(), false});
       other != pictures.end() && std::get<0>(other->first) == identity; ++other) {
    if (std::get<2>(other->first) != grey || !other->second.texture) continue;
    other->second.lastUsed = frame;
    return other->second;
  }
  return std::nullopt;
}

const Textures::Sprite& Textures::Of(char32_t codepoint, int pixelSize, int outline) {
  const std::size_t face = fonts.FaceOf(codepoint).value_or(0);
  const auto [entry, isNew] = glyphs.try_emplace({face, codepoint, pixelSize, outline});
  Sprite& sprite = entry->second;
  sprite.lastUsed = frame;
  if (!isNew) return sprite;

  const Fonts::GlyphImage image = fonts.Render(face, codepoint, pixelSize, outline);
  if (const Surface pixels = Premultiplied(image.surface.get())) {
    sprite.box = {image.offset, image.offset + Vec2(pixels->w, pixels->h)};
    Upload(sprite, *pixels, true);
  }
  return sprite;
}

void Textures::BeginFrame(std::optional<std::chrono::milliseconds> timeToLoad) {
  deadline = timeToLoad ? std::optional(std::chrono::steady_clock::now() + *timeToLoad) : std::nullopt;
  ++frame;
  if (bytesHeld + atlas.Bytes() <= kComfortableBytes) return;
  const auto releaseIfIdle = [this](const auto& entry) {
    const Sprite& sprite = entry.second;
    const bool isIdle = frame - sprite.lastUsed > kIdleFrames;
    if (!isIdle) return false;
    bytesHeld -= sprite.bytes;
    if (sprite.slot) atlas.Remove(*sprite.slot);
    return true;
  };
  std::erase_if(pictures, releaseIfIdle);
  std::erase_if(glyphs, releaseIfIdle);
}

void Textures::Upload(Sprite& sprite, SDL_Surface& pixels, bool mayShare) {
  if (const auto place = mayShare ? atlas.Add(pixels) : std::nullopt) {
    sprite.texture = place->texture;
    sprite.uvs = place->uvs;
    sprite.slot = place->slot;
    return;
  }
  sprite.bytes = PixelsOf(pixels).size_bytes();
  sprite.own.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.w, pixels.h));
  sprite.texture = sprite.own.get();
  SDL_UpdateTexture(sprite.texture, nullptr, pixels.pixels, pixels.pitch);
  SDL_SetTextureScaleMode(sprite.texture, SDL_ScaleModeLinear);
  bytesHeld += sprite.bytes;
}

}  // namespace dravola
