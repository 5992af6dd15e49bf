// The ways out of a level. Each saves the player record.
#pragma once

#include <functional>
#include <string>

namespace dravola {

void LoadMainMenu();

// Offers the interstitial that follows a level, and then calls `leave`.
void AfterEndAdvert(const std::string& namePlace, std::function<void()> leave);

// Whether the player can pay for another go. When not, it opens the energy pop-up.
bool CheckEnergyForReplay();
void PayAndReplay(const std::string& sceneName);

}  // namespace dravola
