// Coins, rubies and the like that spill out at one place and fly to their counter. They are only for show.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/geometry.h"

namespace dravola {

// Places are on the canvas. `onArrival` runs for each prop, unless the scene has ended first.
void FlyProps(std::string_view picture, Vec2 from, Vec2 to, int count, const std::function<void()>& onArrival = {});

}  // namespace dravola
