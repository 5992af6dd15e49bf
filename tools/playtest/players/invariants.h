// What must hold between any two frames, whatever the player does. Unlike a player, these look behind the screen.
#pragma once

#include <optional>
#include <string>

namespace dravola {

// Describes the first that does not hold.
std::optional<std::string> BrokenInvariant();

}  // namespace dravola
