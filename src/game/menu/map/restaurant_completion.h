// What follows a restaurant's last key box: the next restaurant opens, or the way to the next zone, with a reward.
#pragma once

#include "engine/motion/routine.h"

namespace dravola {

class RestaurantCollection;

// For the current restaurant, whose detail panel has just been closed.
Routine CompleteRestaurant(RestaurantCollection& map);

}  // namespace dravola
