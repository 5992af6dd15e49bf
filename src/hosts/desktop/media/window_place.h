// Where the window opens: its size as a window and whether it fills the screen, kept from one run to the next.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"

namespace dravola {

struct WindowPlace {
  Vec2 size{1280, 720};  // in the display's points, as a window: full screen keeps it for the way back
  bool isFullscreen = false;

  bool operator==(const WindowPlace&) const = default;
};

// The file in the data folder that keeps the place between runs.
inline constexpr const char* kWindowPlaceFile = "window.json";

// Nothing for a text that is not a place that was kept: damaged, or a size that no window has.
std::optional<WindowPlace> ParseWindowPlace(std::string_view text);
std::string DumpWindowPlace(const WindowPlace& place);

// The command line wins: a size asked for opens a window of that size, unless full screen is asked for too.
// Otherwise the kept place, or the default without one.
WindowPlace ChooseWindowPlace(const std::optional<WindowPlace>& kept, std::optional<Vec2> askedSize,
                              bool askedFullscreen);

// A window's size that fits within `display`, keeping its shape; one too small grows to `smallest`.
Vec2 FitOnDisplay(Vec2 size, Vec2 display, Vec2 smallest);

}  // namespace dravola
