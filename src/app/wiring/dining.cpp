/*
 * Gives LevelDataController, which WireFoundation adds earlier, its test for dish sizes.
 */
#include "app/wiring/wiring.h"
#include "game/dining/dish_sizes.h"
#include "game/foundation/catalogue/level_data_controller.h"

namespace dravola {

void WireDining(Game& /*game*/) { LevelDataController::Instance().hasDishOfSize = DishSizes(); }

}  // namespace dravola
