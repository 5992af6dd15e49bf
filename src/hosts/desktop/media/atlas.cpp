#include "hosts/desktop/media/atlas.h"

#include <algorithm>
#include <cstring>

namespace dravola {
namespace {

// Each sprite is ringed with copies of its edge pixels, so that smoothing at its border reads its own pixels, as
// it would at the edge of a texture of its own, and never a neighbour's.
constexpr int kRing = 2;

Surface Ringed(const SDL_Surface& pixels) {
  const int width = pixels.w + 2 * kRing, height = pixels.h + 2 * kRing;
  Surface ringed(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!ringed) return nullptr;
  const auto row = [](const SDL_Surface& surface, int y) {
    return static_cast<std::uint32_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch / 4;
  };
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* from = row(pixels, std::clamp(y - kRing, 0, pixels.h - 1));
    std::uint32_t* to = row(*ringed, y);
    std::memcpy(to + kRing, from, static_cast<std::size_t>(pixels.w) * 4);
    std::fill(to, to + kRing, from[0]);
    std::fill(to + kRing + pixels.w, to + width, from[pixels.w - 1]);
  }
  return ringed;
}

}  // namespace

std::optional<Atlas::Place> Atlas::Add(const SDL_Surface& pixels) {
  if (pixels.w > kLargestSide || pixels.h > kLargestSide || pixels.w == 0 || pixels.h == 0) return std::nullopt;
  const glm::ivec2 size{pixels.w + 2 * kRing, pixels.h + 2 * kRing};
  std::optional<std::pair<glm::ivec2, std::size_t>> at;
  auto page = pages.begin();
  for (; page != pages.end() && !(page->texture && (at = Reserve(*page, size))); ++page) {
  }
  if (page == pages.end()) {
    page = std::ranges::find_if(pages, [](const Page& p) { return !p.texture; });
    if (page == pages.end()) page = pages.insert(pages.end(), Page{});
    page->texture.reset(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kPageSide, kPageSide));
    if (!page->texture) return std::nullopt;
    SDL_SetTextureScaleMode(page->texture.get(), SDL_ScaleModeLinear);
    // What lies between the sprites is clear.
    const std::vector<std::uint32_t> clear(static_cast<std::size_t>(kPageSide) * kPageSide, 0);
    SDL_UpdateTexture(page->texture.get(), nullptr, clear.data(), kPageSide * 4);
    page->shelves.clear();
    at = Reserve(*page, size);
  }

  const Surface ringed = Ringed(pixels);
  if (!ringed) return std::nullopt;
  const auto [corner, shelf] = *at;
  const SDL_Rect area{corner.x, corner.y, size.x, size.y};
  SDL_UpdateTexture(page->texture.get(), &area, ringed->pixels, ringed->pitch);
  ++page->shelves[shelf].sprites;
  const Vec2 from = Vec2(corner + kRing) / static_cast<float>(kPageSide);
  const Vec2 to = from + Vec2(pixels.w, pixels.h) / static_cast<float>(kPageSide);
  return Place{page->texture.get(), {from, to}, {static_cast<std::size_t>(page - pages.begin()), shelf}};
}

void Atlas::Remove(Slot slot) {
  Page& held = pages[slot.page];
  if (--held.shelves[slot.shelf].sprites == 0) held.shelves[slot.shelf].used = 0;
  // Empty shelves at the bottom make room for shelves of any height.
  while (!held.shelves.empty() && held.shelves.back().sprites == 0) held.shelves.pop_back();
  if (held.shelves.empty()) held.texture.reset();
}

std::size_t Atlas::Bytes() const {
  constexpr std::size_t kPageBytes = std::size_t{kPageSide} * kPageSide * 4;
  return kPageBytes *
         static_cast<std::size_t>(std::ranges::count_if(pages, [](const Page& p) { return p.texture != nullptr; }));
}

// Sprites stand on shelves across the page: each goes on the lowest shelf that takes it without much room to
// spare above it, or on a new shelf.
std::optional<std::pair<glm::ivec2, std::size_t>> Atlas::Reserve(Page& page, glm::ivec2 size) {
  Shelf* best = nullptr;
  for (Shelf& shelf : page.shelves) {
    const bool fits =
        shelf.height >= size.y && shelf.height <= size.y + size.y / 4 + 4 && shelf.used + size.x <= kPageSide;
    if (fits && (!best || shelf.height < best->height)) best = &shelf;
  }
  if (!best) {
    const int top = page.shelves.empty() ? 0 : page.shelves.back().top + page.shelves.back().height;
    if (top + size.y > kPageSide) return std::nullopt;
    best = &page.shelves.emplace_back(Shelf{top, size.y, 0});
  }
  const glm::ivec2 at{best->used, best->top};
  best->used += size.x;
  return std::pair{at, static_cast<std::size_t>(best - page.shelves.data())};
}

}  // namespace dravola
