// The ways out of a level. Each saves the player record, and answers whether the game is on its way out; when it is
// not, the log says why, and the panel that asked must let the player ask again.
#pragma once

#include <functional>
#include <string>

#include "game/foundation/catalogue/level_data.h"

namespace dravola {

bool LoadMainMenu();

// Offers the interstitial that follows a level, and then calls `leave`.
void AfterEndAdvert(const std::string& namePlace, std::function<void()> leave);

// Whether the player can pay for another go. When not, it opens the energy pop-up.
bool CheckEnergyForReplay();
// Another go at `level` in that kitchen, paid only once it is on its way; a missing kitchen leads to the menu.
bool PayAndReplay(const LevelData& level, const std::string& sceneName);

}  // namespace dravola
