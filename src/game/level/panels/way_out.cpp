#include "game/level/panels/way_out.h"

#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/scenes/scene_controller.h"
#include "game/foundation/scenes/scene_names.h"
#include "game/online/adverts/ads_controller.h"
#include "game/wallet/energy_controller.h"
#include "game/wallet/energy_panel_controller.h"

namespace dravola {

void LoadMainMenu() { SceneController::Instance().LoadScene(scene::kMainMenu, true); }

void AfterEndAdvert(const std::string& namePlace, std::function<void()> leave) {
  const LevelData& level = LevelDataController::Instance().currentLevel.value();
  // A lost level is paced like a won one.
  AdsController::Instance().OfferInterstitial(level.chapter, level.id, AdMoment::Win, namePlace, std::move(leave));
}

bool CheckEnergyForReplay() {
  if (!EnergyController::IsOutOfEnergy()) return true;
  EnergyPanelController::Spawn();
  return false;
}

void PayAndReplay(const std::string& sceneName) {
  DataController& data = DataController::Instance();
  if (!data.IsUnlimitedEnergy()) data.AddEnergy(-1);
  SceneController::Instance().LoadScene(sceneName, true);
}

}  // namespace dravola
