/*
 * Adds the hints and connects the signals that start hints and tutorials. ShopStalls and
 * RestaurantScenes come from WireShop and WireLevel, which is why this is called after both.
 */
#include "app/game.h"
#include "app/wiring/wiring.h"
#include "game/foundation/player/data_controller.h"
#include "game/guidance/hints/event_manager.h"
#include "game/guidance/hints/menu_hints.h"
#include "game/guidance/tutorials/scripted_tutorial.h"
#include "game/level/restaurant_scenes.h"
#include "game/shop/stalls/shop_stalls.h"

namespace dravola {

void WireGuidance(Game& game) {
  auto& hints = game.stage.Services().Add<EventManager>();
  DataController::Instance().tutorialsDue.Connect(hints, [&hints] { hints.InitiateGameEvent(); });
  ShopStalls::Instance().freeBoosterHintDue.Connect(hints, FreeItemTutorialPanel::Spawn);

  RestaurantScenes& scenes = RestaurantScenes::Instance();
  // The tutorial goes under the root that the signal passes, not among the stage's services.
  scenes.tutorialDue.Connect(scenes, [](Node& root, Kitchen& kitchen) { root.Add<ScriptedTutorial>(kitchen); });
}

}  // namespace dravola
