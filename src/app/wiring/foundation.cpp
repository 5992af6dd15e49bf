/*
 * Adds the base services to the stage and registers the splash, login and loading scenes. Later
 * wiring reaches DataController, SceneController and others of these through Instance(), so they
 * have to be added before it runs. Each scene is registered as a function that adds one controller
 * to the root it is handed, so no scene is built here.
 */
#include "app/game.h"
#include "app/wiring/wiring.h"
#include "game/foundation/audio_controller.h"
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/message_manager.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/player/event_data_controller.h"
#include "game/foundation/player/player_classify_controller.h"
#include "game/foundation/remote/christmas_calendar_data_controller.h"
#include "game/foundation/remote/firebase_service_controller.h"
#include "game/foundation/remote/live_event_data.h"
#include "game/foundation/scenes/scene_controller.h"
#include "game/foundation/ui_controller.h"
#include "game/startup/loading_scene_controller.h"
#include "game/startup/login_controller.h"
#include "game/startup/splash_screen.h"

namespace dravola {

// Passed for the loading scene alone; splash and login keep the default of Register.
constexpr int kAboveOtherScenes = 1;

void WireFoundation(Game& game) {
  Node& services = game.stage.Services();
  services.Add<MessageManager>();
  services.Add<UIController>();
  services.Add<AudioController>();
  services.Add<FirebaseServiceController>();
  services.Add<ConfigCMPDataController>();
  services.Add<ChristmasCalendarDataController>();
  services.Add<EventPassDataController>();
  services.Add<ItemEventPassDataController>();
  services.Add<OrangeHarvestDataController>();
  services.Add<LevelDataController>();
  services.Add<DataController>();
  services.Add<EventDataController>();
  services.Add<PlayerClassifyController>();
  services.Add<SceneController>();

  Scenes& scenes = Scenes::Instance();
  scenes.Register(scene::kSplash, [](Node& root) { root.Add<SplashScreen>(); });
  scenes.Register(scene::kLogin, [](Node& root) { root.Add<LoginController>(); });
  scenes.Register(
      scene::kLoading, [](Node& root) { root.Add<LoadingSceneController>(); }, kAboveOtherScenes);
}

}  // namespace dravola
