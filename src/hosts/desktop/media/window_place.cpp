/*
 * Reads, writes and settles the size and full-screen state that a window opens with.
 * ParseWindowPlace reads back the form that DumpWindowPlace writes, ChooseWindowPlace weighs such
 * a place against what was asked for, and FitOnDisplay shrinks a size to the screen.
 */
#include "hosts/desktop/media/window_place.h"

#include <glm/common.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/field.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace dravola {
namespace {

// Larger than any display, so that a size read beyond it can only be a damaged one.
constexpr int kLargestSide = 16384;
constexpr int kSmallestSide = 16;

bool IsSide(int value) { return value >= kSmallestSide && value <= kLargestSide; }

}  // namespace

std::optional<WindowPlace> ParseWindowPlace(std::string_view text) {
  try {
    const Field place = Field::Parse(text, kWindowPlaceFile);
    const int width = place["width"].As<int>();
    const int height = place["height"].As<int>();
    if (!IsSide(width) || !IsSide(height))
      throw DataError(fmt::format("{}: no window is {}x{}", kWindowPlaceFile, width, height));
    return WindowPlace{Vec2(width, height), place["fullscreen"].Or(false)};
  } catch (const DataError& error) {
    log::Warning("The window opens at its default place: {}", error.what());
    return std::nullopt;
  }
}

std::string DumpWindowPlace(const WindowPlace& place) {
  return DumpJson({{"width", static_cast<int>(std::lround(place.size.x))},
                   {"height", static_cast<int>(std::lround(place.size.y))},
                   {"fullscreen", place.isFullscreen}});
}

WindowPlace ChooseWindowPlace(const std::optional<WindowPlace>& kept, std::optional<Vec2> askedSize,
                              bool askedFullscreen) {
  WindowPlace place = kept.value_or(WindowPlace{});
  if (askedSize) place = {*askedSize, false};
  if (askedFullscreen) place.isFullscreen = true;
  return place;
}

Vec2 FitOnDisplay(Vec2 size, Vec2 display, Vec2 smallest) {
  // A display without a size would shrink the window to nothing.
  if (display.x < 1 || display.y < 1) return size;
  // One factor for both sides keeps the shape, and the 1 keeps it from enlarging: 1920x1080 on
  // 1280x800 takes the least of 1, 0.667 and 0.741, giving 1280x720.
  const float shrink = std::min({1.f, display.x / size.x, display.y / size.y});
  const Vec2 fitted = glm::floor(size * shrink);
  // The display caps the smallest size too: 1280x720 on a 400x240 display shrinks to 400x225 and
  // then grows to 400x240, not to 480x270.
  return glm::max(fitted, glm::min(smallest, display));
}

}  // namespace dravola
