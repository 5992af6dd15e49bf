// The road from a level map into a kitchen.
#pragma once

#include <string>

#include "game/foundation/catalogue/level_data.h"

namespace dravola {

// Keeps the furthest level that Play was ever pressed on, for analytics.
void NoteFurthestLevel(LevelId level);

// The restaurant's kitchen, or the tutorial that takes its place until the level is won.
std::string SceneOf(LevelId level);

// Switches to the level's kitchen, which plays that level whatever is selected meanwhile, and spends the energy and
// the chosen boosters, and saves. With no energy it opens the energy pop-up, spends nothing and answers false; so it
// does when the kitchen cannot be loaded, and the game goes to the menu.
bool StartLevel(LevelId level);
// The same with a level of the caller's.
bool StartLevel(const LevelData& level);

}  // namespace dravola
