// The game's three typefaces as one: each glyph comes from the first that has it.
#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "engine/text/text_layout.h"
#include "hosts/desktop/system/disk_assets.h"

struct SDL_Surface;

namespace dravola {

class Fonts : public FontMetrics {
 public:
  struct GlyphImage {
    std::shared_ptr<SDL_Surface> surface;  // white; null for a glyph with no ink
    Vec2 offset;                           // of its top left corner from the pen, in pixels
  };

  explicit Fonts(const DiskAssets& assets);
  ~Fonts() override;

  std::optional<float> Advance(char32_t codepoint) override;

  // Which typeface draws the glyph. The same character is drawn differently in Chinese and in Japanese.
  std::optional<std::size_t> FaceOf(char32_t codepoint);
  GlyphImage Render(std::size_t face, char32_t codepoint, int pixelSize, int outline);

 private:
  struct Face;

  Face& Open(std::size_t face);

  const DiskAssets& assets;
  std::map<std::size_t, std::unique_ptr<Face>> faces;
  std::unordered_map<std::uint64_t, float> advances;
};

}  // namespace dravola
