// Builds the customers' side of a restaurant.
#pragma once

#include "game/dining/dining_data.h"

namespace dravola {

class Node;

// Adds the room, the counter, the seats and the scene's singletons (LevelTally, ComboBarController and the food,
// product, prop and customer factories) to a scene's root. The level catalogue must have a current level. Call it
// before the stations and the level driver are built, since they use the singletons.
void BuildDiningRoom(Node& scene, const DiningData& data);

}  // namespace dravola
