#include "hosts/desktop/media/textures.h"

#include <SDL_image.h>
#include <malloc.h>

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
  return {static_cast<Pixel*>(surface.pixels), static_cast<std::size_t>(surface.w * surface.h)};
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

// SDL has no mipmaps, and a picture drawn at under half its size would sparkle.
Surface Halved(SDL_Surface& source) {
  Surface half(SDL_CreateRGBSurfaceWithFormat(0, (source.w + 1) / 2, (source.h + 1) / 2, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_SoftStretchLinear(&source, nullptr, half.get(), nullptr);
  return half;
}

void MakeGrey(SDL_Surface& surface) {
  for (Pixel& p : PixelsOf(surface))
    p.r = p.g = p.b = static_cast<std::uint8_t>((p.r * 66 + p.g * 130 + p.b * 26 + p.a * 24) >> 8);
}

Surface Decode(const Picture& picture, const std::string& path, int halvings, bool grey) {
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
    return nullptr;
  }
  const float widest = picture.box.Size().x * 2 / static_cast<float>(1 << halvings);
  while (static_cast<float>(pixels->w) > widest * 1.5f) pixels = Halved(*pixels);
  if (grey) MakeGrey(*pixels);
  return pixels;
}

}  // namespace

Textures::Textures(SDL_Renderer* renderer, const DiskAssets& assets, Fonts& fonts)
    : renderer(renderer), assets(assets), fonts(fonts) {
  // Here, so that the decoding threads do not race to do it.
  IMG_Init(IMG_INIT_PNG);
  // Pixels come in large blocks, on several threads. Each goes straight to the system and back, so that what a
  // scene let go is not kept in the heaps for the next.
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

const Textures::Sprite& Textures::Of(const Picture& picture, float density, bool grey) {
  // The density it needs, in steps of two: 2, 1 or a half.
  const int halvings = picture.bitmap || density > 1.05f ? 0 : density > 0.5f ? 1 : 2;
  const void* identity = picture.bitmap ? static_cast<const void*>(picture.bitmap.get()) : &picture;
  const auto [entry, isNew] = pictures.try_emplace({identity, halvings, grey});
  Sprite& sprite = entry->second;
  sprite.lastUsed = frame;
  if (isNew) {
    sprite.source = picture.bitmap;
    sprite.decoding = std::async(deadline && IsLarge(picture) ? std::launch::async : std::launch::deferred, Decode,
                                 picture, assets.PathOf("art/" + picture.name + ".png"), halvings, grey);
  }
  if (!sprite.decoding.valid() || IsTimeUp()) return sprite;
  if (deadline && sprite.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return sprite;

  const Surface pixels = sprite.decoding.get();
  if (!pixels) return sprite;
  sprite.isOpaque = std::ranges::all_of(PixelsOf(*pixels), [](const Pixel& p) { return p.a == 255; });
  Upload(sprite, *pixels);
  return sprite;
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
    Upload(sprite, *pixels);
  }
  return sprite;
}

void Textures::BeginFrame(std::optional<std::chrono::milliseconds> timeToLoad) {
  deadline = timeToLoad ? std::optional(std::chrono::steady_clock::now() + *timeToLoad) : std::nullopt;
  ++frame;
  if (bytesHeld <= kComfortableBytes) return;
  const auto releaseIfIdle = [this](const auto& entry) {
    const bool isIdle = frame - entry.second.lastUsed > kIdleFrames;
    if (isIdle) bytesHeld -= entry.second.bytes;
    return isIdle;
  };
  std::erase_if(pictures, releaseIfIdle);
  std::erase_if(glyphs, releaseIfIdle);
}

void Textures::Upload(Sprite& sprite, SDL_Surface& pixels) {
  sprite.texture.reset(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.w, pixels.h));
  SDL_UpdateTexture(sprite.texture.get(), nullptr, pixels.pixels, pixels.pitch);
  SDL_SetTextureScaleMode(sprite.texture.get(), SDL_ScaleModeLinear);
  sprite.bytes = PixelsOf(pixels).size_bytes();
  bytesHeld += sprite.bytes;
}

}  // namespace dravola
