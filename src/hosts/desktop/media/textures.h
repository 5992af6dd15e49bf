// Pictures and glyphs as textures: made when first drawn, and let go when they have not been drawn for a while.
// Large pictures are decoded on other threads, and a frame stops loading when its time is up: what is not ready
// appears a frame or two later, which the loading screen and a pop-up's fade hide.
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <tuple>

#include "engine/draw/pictures.h"
#include "hosts/desktop/media/atlas.h"
#include "hosts/desktop/media/fonts.h"
#include "hosts/desktop/media/sdl.h"

namespace dravola {

class Textures {
 public:
  struct Decoded {
    Surface pixels;
    Rect content, core, hole;
  };

  struct Sprite {
    SDL_Texture* texture = nullptr;  // its own, or a page of the atlas
    Rect uvs{{0, 0}, {1, 1}};        // where its pixels lie in the texture
    Rect box;                        // for a glyph: its pixels about the pen
    Rect content{{0, 0}, {1, 1}};    // what a picture shows within its clear margins, from 0 to 1 across it
    Rect core;                       // a part of it that is opaque
    Rect hole;                       // and a part that is clear
    Texture own;
    std::optional<Atlas::Slot> slot;
    std::size_t bytes = 0;
    std::int64_t lastUsed = 0;
    std::shared_ptr<const Bitmap> source;  // keeps the address that names it from being used again
    std::future<Decoded> decoding;

    // All of it, in a texture of its own: a shared one is always blended.
    bool IsOpaque() const { return own && core == Rect{{0, 0}, {1, 1}}; }
  };

  Textures(SDL_Renderer* renderer, const DiskAssets& assets, Fonts& fonts);

  // `density` is window pixels per canvas pixel. The texture has premultiplied alpha, and may be null.
  const Sprite& Of(const Picture& picture, float density, bool grey);
  const Sprite& Of(char32_t codepoint, int pixelSize, int outline);

  // With no limit, the frame waits for every picture.
  void BeginFrame(std::optional<std::chrono::milliseconds> timeToLoad);

 private:
  bool IsTimeUp() const { return deadline && std::chrono::steady_clock::now() > *deadline; }
  std::optional<std::reference_wrapper<const Sprite>> ReadySizeOf(const void* identity, bool grey);
  void Upload(Sprite& sprite, SDL_Surface& pixels, bool mayShare);

  SDL_Renderer* renderer;
  const DiskAssets& assets;
  Fonts& fonts;
  Atlas atlas;
  std::map<std::tuple<const void*, int, bool>, Sprite> pictures;
  std::map<std::tuple<std::size_t, char32_t, int, int>, Sprite> glyphs;
  std::size_t bytesHeld = 0;
  std::int64_t frame = 0;
  std::optional<std::chrono::steady_clock::time_point> deadline;
};

}  // namespace dravola
