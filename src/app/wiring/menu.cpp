/*
 * Registers the main menu, built by its controller's own function, and the zones scene, whose root
 * gets an IslandPanelController.
 */
#include "app/game.h"
#include "app/wiring/wiring.h"
#include "game/foundation/scenes/scene_names.h"
#include "game/menu/main_menu_controller.h"
#include "game/menu/zones/island_panel_controller.h"

namespace dravola {

void WireMenu(Game& /*game*/) {
  Scenes& scenes = Scenes::Instance();
  scenes.Register(scene::kMainMenu, MainMenuController::Build);
  scenes.Register(scene::kZones, [](Node& root) { root.Add<IslandPanelController>(); });
}

}  // namespace dravola
