// Sets a text in a box: colour spans, line breaks and shrinking to fit.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/singleton.h"

namespace dravola {

// What layout needs to know of the host's fonts.
class FontMetrics : public Singleton<FontMetrics> {
 public:
  virtual ~FontMetrics() = default;

  // The glyph's width as a share of the font size; nothing when no font has it.
  virtual std::optional<float> Advance(char32_t codepoint) = 0;
};

// Where the lines lie in the box. The box itself is always centred on its label.
enum class Align { Left, Centre, Right };

struct TextStyle {
  float size = 40;
  Color color{};
  float outline = 0;  // as a share of the size
  Color outlineColor = kBlack;
  Align align = Align::Centre;

  constexpr TextStyle Sized(float value) const { return {value, color, outline, outlineColor, align}; }
  constexpr TextStyle Colored(Color value) const { return {size, value, outline, outlineColor, align}; }
  constexpr TextStyle Aligned(Align value) const { return {size, color, outline, outlineColor, value}; }
};

struct TextLayout {
  struct Glyph {
    char32_t codepoint;
    Vec2 position;  // of its left edge, on the baseline
    Color color;
  };

  std::vector<Glyph> glyphs;
  TextStyle style;
  float size = 0;  // after shrinking
  Rect bounds;
  bool overflows = false;  // too large for its box even at the smallest size
};

// `text` is UTF-8 and may hold "\n" and <color=#rrggbb>spans</color>. Without a box it is set at full size and
// aligned on the origin.
TextLayout LayOutText(std::string_view text, const TextStyle& style, std::optional<Vec2> box);

}  // namespace dravola
