// The rules of the ice-cream truck: every three hours it has a batch of ice-cream boosters, larger at each of its
// five levels, and it never takes the player's stock above fifteen.
#pragma once

#include <array>
#include <string>

namespace dravola::ice_cream_truck {

inline constexpr int ICESCREAM_REPLENISH_TIME = 10800;
inline constexpr std::array ICESCREAM_MILESTONE{3, 5, 7, 10, 15};
inline constexpr std::array ICESCREAM_UPGRADECOST_MILESTONE{50, 70, 100, 150};
inline constexpr int kTopLevel = ICESCREAM_UPGRADECOST_MILESTONE.size();
inline constexpr int kFullStock = 15;

enum class State { Waiting, Ready, Full };

bool IsUnlocked();
int Level();
std::string PictureAt(int level);
int Stock();

// Takes the time that has passed off the wait.
void CountDown();
int SecondsLeft();
State CurrentState();

// What a claim would give now.
int ClaimAmount();
// Gives that whatever the state, starts the wait again, and saves.
void Claim();

// Only below the top level.
int UpgradeCost();
// Pays, raises the level and saves; false when the rubies are short.
bool Upgrade();

}  // namespace dravola::ice_cream_truck
