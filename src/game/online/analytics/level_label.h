// How levels and placements are named to analytics and to the back end.
#pragma once

#include <optional>
#include <string>

namespace dravola {

// "1_4_2": the chapter, the level, and the stars already earned on it.
std::string LevelLabel(int chapter, int id, int starsToCome = 0);
// The label of the level catalogue's current level, when it has one.
std::optional<std::string> CurrentLevelLabel();

// Analytics knows placements in lower case: "x2Win" is "x2win".
std::string LowerCase(std::string text);

}  // namespace dravola
