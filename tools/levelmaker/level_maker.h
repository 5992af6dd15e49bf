// Turns a recipe into a restaurant's levels, the same ones every time.
#pragma once

#include "balance/shipped.h"
#include "levelmaker/recipe.h"

namespace dravola {

// It runs a game of its own, for some seconds. The stages are tuned in the order of a career, since each one's goal
// pays for the upgrades with which the next is played.
std::vector<LevelData> MakeLevels(const Recipe& recipe, const ShippedRestaurant& restaurant);

}  // namespace dravola
