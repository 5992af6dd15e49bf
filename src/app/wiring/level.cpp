/*
 * Adds the restaurant scenes as a service and has them registered at once.
 */
#include "app/game.h"
#include "app/wiring/wiring.h"
#include "game/level/restaurant_scenes.h"

namespace dravola {

void WireLevel(Game& game) { game.stage.Services().Add<RestaurantScenes>().RegisterAll(); }

}  // namespace dravola
