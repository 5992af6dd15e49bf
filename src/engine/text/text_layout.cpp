/*
 * Turns tagged UTF-8 into placed glyphs. The text is read once into letters, whose widths are
 * shares of the font size, so trying a smaller size only means breaking the lines again. Once a
 * size is settled, the lines are evened out and each glyph gets its position.
 */
#include "engine/text/text_layout.h"

#include <fmt/core.h>
#include <linebreak.h>

#include <bit>
#include <charconv>

#include "engine/core/assets.h"

namespace dravola {
namespace {

// All as shares of the font size.
constexpr float kLineHeight = 1.2f;
constexpr float kBaselineBelowMiddle = 0.37f;
constexpr float kSmallestSize = 0.55f;

struct Letter {
  char32_t codepoint;
  Color color;
  float advance;
  char breakAfter = LINEBREAK_NOBREAK;
};

struct Line {
  std::size_t begin, end;
  float width;
};

// Needs a text that is not empty. The leading one bits of the first byte give the length: C3 A9
// has two, so 3 is kept from C3 and 29 from A9, which makes U+00E9. The clamp gives ASCII its
// length of one and keeps a sequence that is cut short inside the text.
char32_t TakeCodepoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const auto length = std::clamp<std::size_t>(static_cast<std::size_t>(std::countl_one(lead)), 1, text.size());
  char32_t codepoint = lead < 0x80 ? lead : lead & (0x7fu >> length);
  for (const char byte : text.substr(1, length - 1)) codepoint = codepoint << 6 | (byte & 0x3f);
  text.remove_prefix(length);
  return codepoint;
}

// A closing tag goes back to the plain colour, not to that of a span around it. An opening tag
// without its ">" is left to be read as letters.
bool TakeColorTag(std::string_view& text, Color plain, Color& color) {
  constexpr std::string_view kOpen = "<color=#", kClose = "</color>";
  if (text.starts_with(kClose)) {
    color = plain;
  } else if (text.starts_with(kOpen) && text.find('>') != std::string_view::npos) {
    const std::string_view digits = text.substr(kOpen.size(), 6);
    std::uint32_t rgb = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), rgb, 16);
    color = Color::Rgb(rgb);
  } else {
    return false;
  }
  text.remove_prefix(text.find('>') + 1);
  return true;
}

bool IsHangul(char32_t codepoint) { return codepoint >= 0xac00 && codepoint <= 0xd7a3; }

std::vector<Letter> ReadLetters(std::string_view text, Color plain) {
  std::vector<Letter> letters;
  std::vector<utf32_t> codepoints;
  for (Color color = plain; !text.empty();) {
    if (TakeColorTag(text, plain, color)) continue;
    const char32_t codepoint = TakeCodepoint(text);
    const auto advance = codepoint == '\n' ? 0.f : FontMetrics::Instance().Advance(codepoint);
    // A line break has a width of zero rather than none, so it is not reported as missing.
    if (!advance) Assets::Instance().ReportMissing("glyph", fmt::format("U+{:04X}", std::uint32_t{codepoint}));
    letters.push_back({codepoint, color, advance.value_or(0)});
    // Korean breaks between words, as Latin scripts do, and not between any two syllables.
    codepoints.push_back(IsHangul(codepoint) ? 'a' : codepoint);
  }

  [[maybe_unused]] static const bool prepared = (init_linebreak(), true);
  std::string breaks(letters.size(), LINEBREAK_NOBREAK);
  if (!letters.empty()) set_linebreaks_utf32(codepoints.data(), codepoints.size(), nullptr, breaks.data());
  for (std::size_t i = 0; i < letters.size(); ++i) letters[i].breakAfter = breaks[i];
  return letters;
}

// Widths are in shares of the font size. A word longer than `room` gets a line that is too wide.
std::vector<Line> BreakLines(const std::vector<Letter>& letters, float room) {
  std::vector<Line> lines{{0, 0, 0}};
  float reach = 0;  // the line's width with its trailing blanks
  float word = 0, wordInk = 0;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const Letter& letter = letters[i];
    word += letter.advance;
    // Trailing blanks count towards reach but not towards the line's width, so they never push a
    // word to the next line by themselves.
    if (letter.codepoint != ' ' && letter.codepoint != '\n') wordInk = word;
    if (letter.breakAfter > LINEBREAK_ALLOWBREAK && i + 1 < letters.size()) continue;

    // With letters one wide and a room of 5, "ab cde" has a reach of 3 after the blank, and 3 + 3
    // is too much, so "cde" starts a new line. The check on reach keeps an overlong word from
    // leaving an empty line above it.
    if (reach > 0 && reach + wordInk > room) {
      lines.push_back({lines.back().end, 0, 0});
      reach = 0;
    }
    lines.back().end = i + 1;
    lines.back().width = reach + wordInk;
    reach += word;
    word = wordInk = 0;
    if (letter.codepoint == '\n') {
      lines.push_back({i + 1, i + 1, 0});
      reach = 0;
    }
  }
  return lines;
}

float WidestOf(const std::vector<Line>& lines) { return std::ranges::max(lines, {}, &Line::width).width; }

Vec2 SizeOf(const std::vector<Line>& lines, float fontSize) {
  return Vec2{WidestOf(lines), 1 + kLineHeight * static_cast<float>(lines.size() - 1)} * fontSize;
}

// The same number of lines in the narrowest room that takes them, so that no word or two is left alone on the last.
std::vector<Line> Balanced(const std::vector<Letter>& letters, std::vector<Line> lines) {
  constexpr int kSteps = 8;
  if (lines.size() < 2) return lines;
  // Halves the gap between a room that works and one that does not; eight steps narrow it to 1/256
  // of the widest line.
  float fits = WidestOf(lines), tooNarrow = 0;
  for (int step = 0; step < kSteps; ++step) {
    const float room = (fits + tooNarrow) / 2;
    std::vector<Line> tried = BreakLines(letters, room);
    // The width is checked as well, since BreakLines lets a long word stick out without adding a
    // line.
    if (tried.size() == lines.size() && WidestOf(tried) <= room) {
      fits = room;
      lines = std::move(tried);
    } else {
      tooNarrow = room;
    }
  }
  return lines;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, std::optional<Vec2> box) {
  const std::vector<Letter> letters = ReadLetters(text, style.color);
  const Vec2 room = box.value_or(Rect::Everything().Size());

  TextLayout layout;
  layout.style = style;
  std::vector<Line> lines;
  for (layout.size = style.size;; layout.size *= 0.95f) {
    lines = BreakLines(letters, room.x / layout.size);
    const Vec2 needed = SizeOf(lines, layout.size);
    layout.overflows = needed.x > room.x + 0.5f || needed.y > room.y + 0.5f;
    // The test comes after the attempt, so the last size may lie just under the limit: from 40 it
    // goes down to about 21.6, not 22.
    if (!layout.overflows || layout.size <= style.size * kSmallestSize) break;
  }
  if (box && !layout.overflows) lines = Balanced(letters, std::move(lines));

  const float side = static_cast<float>(style.align) / 2;  // 0 for left, 1 for right
  const auto leftEdge = [&](float width) { return (box ? room.x * (side - 0.5f) : 0) - width * side; };
  const Vec2 size = SizeOf(lines, layout.size);
  layout.bounds = Rect::Around({leftEdge(size.x) + size.x / 2, 0}, size);
  // The first line is one font size high. At size 40 a single line spans -20 to 20 and its
  // baseline is at 14.8.
  float baseline = layout.bounds.min.y + layout.size * (0.5f + kBaselineBelowMiddle);
  for (const Line& line : lines) {
    float x = leftEdge(line.width * layout.size);
    for (std::size_t i = line.begin; i < line.end; ++i) {
      if (letters[i].codepoint > ' ') layout.glyphs.push_back({letters[i].codepoint, {x, baseline}, letters[i].color});
      x += letters[i].advance * layout.size;
    }
    baseline += layout.size * kLineHeight;
  }
  return layout;
}

}  // namespace dravola
