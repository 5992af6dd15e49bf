// Small pictures and glyphs share a few large textures. The renderer draws a run of sprites from one texture at a
// single go, and changing texture costs it more than a small sprite's pixels do, so a frame of icons, buttons and
// labels comes out in a handful of runs instead of hundreds.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "hosts/desktop/media/sdl.h"

namespace dravola {

class Atlas {
 public:
  static constexpr int kPageSide = 2048;
  // Anything wider or taller has a texture of its own.
  static constexpr int kLargestSide = 512;

  // Which page, and which shelf of it.
  struct Slot {
    std::size_t page, shelf;
  };
  struct Place {
    SDL_Texture* texture;
    Rect uvs;  // of the sprite's own pixels in its page, from 0 to 1
    Slot slot;
  };

  explicit Atlas(SDL_Renderer* renderer) : renderer(renderer) {}

  // Copies premultiplied RGBA pixels into a page; nothing when they are too large for one.
  std::optional<Place> Add(const SDL_Surface& pixels);
  // A sprite is no longer needed. A shelf that holds none is free again, and a page that holds none is let go.
  void Remove(Slot slot);
  // Of the pages' pixels.
  std::size_t Bytes() const;

 private:
  struct Shelf {
    int top, height, used;
    int sprites = 0;
  };
  struct Page {
    Texture texture;
    std::vector<Shelf> shelves;  // a page without any holds no sprite
  };

  // Where the size fits on the page, and on which shelf.
  static std::optional<std::pair<glm::ivec2, std::size_t>> Reserve(Page& page, glm::ivec2 size);

  SDL_Renderer* renderer;
  std::vector<Page> pages;  // a page with no texture is free to be used again
};

}  // namespace dravola
