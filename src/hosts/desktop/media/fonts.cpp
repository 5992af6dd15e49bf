/*
 * Finds the typeface for a character, measures it and draws it, opening each font file when it is
 * first needed. FaceOf chooses the face, Advance caches widths as shares of the font size, and
 * Render makes a glyph's picture with any outline. Advance and Render share one open font per face
 * and set its size and outline through Face::At, so neither can rely on what an earlier call left.
 */
#include "hosts/desktop/media/fonts.h"

#include <SDL_ttf.h>

#include <array>
#include <utility>

#include "engine/text/localization.h"
#include "hosts/desktop/media/sdl.h"

namespace dravola {
namespace {

struct FaceFile {
  const char* path;
  long index;
};

// Indices into kFaceFiles, and also the order in which FaceOf asks the faces.
enum FaceId : std::size_t { kMain, kCyrillic, kChinese };
constexpr std::array<FaceFile, 3> kFaceFiles{
    {{"fonts/Mplus1-ExtraBold.otf", 0}, {"fonts/Comfortaa-Bold.ttf", 0}, {"fonts/NotoSansCJK-Bold.ttc", 2}}};

// Large, so that whole-pixel advances are exact enough at any size.
constexpr int kMeasuringSize = 500;
constexpr char32_t kFirstIdeograph = 0x2e80;

}  // namespace

struct Fonts::Face {
  SdlPointer<TTF_Font, TTF_CloseFont> font;
  int size = kMeasuringSize;

  TTF_Font* At(int pixelSize, int outline) {
    // SDL_ttf drops its cached glyphs when the size is set, so that is done only for a different
    // size.
    if (std::exchange(size, pixelSize) != pixelSize) TTF_SetFontSize(font.get(), pixelSize);
    if (TTF_GetFontOutline(font.get()) != outline) TTF_SetFontOutline(font.get(), outline);
    return font.get();
  }
};

Fonts::Fonts(const DiskAssets& assets) : assets(assets) { TTF_Init(); }

Fonts::~Fonts() {
  // Fonts must be closed before SDL_ttf shuts down, and the members would otherwise go only after
  // this body.
  faces.clear();
  TTF_Quit();
}

Fonts::Face& Fonts::Open(std::size_t face) {
  if (!faces.contains(face)) {
    const std::string path = assets.PathOf(kFaceFiles.at(face).path);
    TTF_Font* font = TTF_OpenFontIndex(path.c_str(), kMeasuringSize, kFaceFiles.at(face).index);
    if (font == nullptr) throw std::runtime_error("Could not open the font " + path);
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    faces[face] = std::make_unique<Face>();
    faces[face]->font.reset(font);
  }
  return *faces[face];
}

std::optional<std::size_t> Fonts::FaceOf(char32_t codepoint) {
  // The main face has the Japanese forms of only some ideographs, so outside Japanese it is not asked for them.
  const bool isForeign = codepoint >= kFirstIdeograph && Localization::Instance().Current().code != "JP";
  // From kChinese on there is no other face to ask, so a foreign ideograph missing there has none.
  for (std::size_t face = isForeign ? kChinese : kMain; face < kFaceFiles.size(); ++face) {
    if (TTF_GlyphIsProvided32(Open(face).font.get(), codepoint) != 0) return face;
  }
  return std::nullopt;
}

std::optional<float> Fonts::Advance(char32_t codepoint) {
  const auto face = FaceOf(codepoint);
  if (!face) return std::nullopt;
  // The face is part of the key, since a change of language can move a character to another face.
  const auto [entry, isNew] = advances.try_emplace(*face << 32 | codepoint);
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(Open(*face).At(kMeasuringSize, 0), codepoint, nullptr, nullptr, nullptr, nullptr, &advance);
    // An advance of 300 at size 500 is stored as 0.6, which makes 12 pixels at size 20.
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

Fonts::GlyphImage Fonts::Render(std::size_t face, char32_t codepoint, int pixelSize, int outline) {
  // The Cyrillic face is lighter than the others, and is thickened to match.
  const int thickening = face == kCyrillic ? (pixelSize + 20) / 40 : 0;
  TTF_Font* font = Open(face).At(pixelSize, 0);
  int left = 0, top = 0;
  TTF_GlyphMetrics32(font, codepoint, &left, nullptr, nullptr, &top, nullptr);
  const int rim = outline + thickening;
  // SDL_ttf's picture starts at the pen and the ascent, or further out where the glyph passes
  // them, and the rim widens it on each side.
  const Vec2 offset(std::min(left, 0) - rim, -std::max(TTF_FontAscent(font), top) - rim);

  constexpr SDL_Color kInk{255, 255, 255, 255};
  Surface glyph(TTF_RenderGlyph32_Blended(font, codepoint, kInk));
  if (!glyph || rim == 0) return {std::move(glyph), offset};

  // SDL_ttf's outline is a hollow stroke, so the glyph is laid into it.
  Surface stroke(TTF_RenderGlyph32_Blended(Open(face).At(pixelSize, rim), codepoint, kInk));
  SDL_Rect inside{rim, rim, 0, 0};
  if (stroke) SDL_BlitSurface(glyph.get(), nullptr, stroke.get(), &inside);
  return {std::move(stroke), offset};
}

}  // namespace dravola
