// What follows a restaurant's last key box: the next restaurant opens, or the way to the next zone, with a reward.
#pragma once

#include "engine/motion/routine.h"

namespace dravola {

class RestaurantCollection;

// For the current restaurant, whose detail panel has just been closed.
Routine CompleteRestaurant(RestaurantCollection& map);

// What a completion's reward leads to once it is claimed, the rate-us pop-up or the signpost's hint, when the game
// stopped before the claim: the next start pays the reward, and the menu shows this. Answers whether it did.
bool ShowWhatFollowedAStoppedReward(RestaurantCollection& map);

}  // namespace dravola
