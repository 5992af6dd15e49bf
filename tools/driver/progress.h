// Gives the running game's record chosen progress, so that a test or a tool can start in the middle of things.
// Each loads the record first if Play has not been pressed yet, and saves it.
#pragma once

#include <string>

#include "game/foundation/catalogue/level_id.h"

namespace dravola {

// Loads all that Play loads, but stays in the scene and starts none of the hints, quests or notifications.
void LoadPlayer();

// Every level up to and including `last` gets at least `stars`, and enough for its key; `last`'s restaurant
// becomes the current one.
void WinUpTo(LevelId last, int stars = 1);

// Every machine and ingredient of the restaurant.
void UpgradeRestaurant(int chapter, int level);

// Marks the hints of the map and of the restaurants' panels as seen.
void SeeMenuHints();

// Three stars everywhere, and every upgrade bought.
void FinishGame();

// Goes straight into a level at the end of this frame, with no loading screen and no energy paid. The scene is its
// restaurant's own, unless another is named. It grants no progress: see WinUpTo.
void EnterLevel(LevelId level, std::string sceneName = {});

}  // namespace dravola
