// The road from a level map into a kitchen.
#pragma once

#include <string>

#include "game/foundation/catalogue/level_id.h"

namespace dravola {

// Keeps the furthest level that Play was ever pressed on, for analytics.
void NoteFurthestLevel(LevelId level);

// The restaurant's kitchen, or the tutorial that takes its place until the level is won.
std::string SceneOf(LevelId level);

// Spends the energy and the chosen boosters, saves and switches scene. With no energy it opens the energy pop-up,
// spends nothing and answers false.
bool StartLevel(LevelId level);

}  // namespace dravola
