/*
 * Gathers the steps that end or repeat a level, so that the panels share them. PayAndReplay does
 * not look at the energy left, so CheckEnergyForReplay has to be asked first. The advert step
 * needs a current level in the catalogue, for its chapter and id.
 */
#include "game/level/panels/way_out.h"

#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/scenes/scene_controller.h"
#include "game/foundation/scenes/scene_names.h"
#include "game/online/adverts/ads_controller.h"
#include "game/wallet/energy_controller.h"
#include "game/wallet/energy_panel_controller.h"

namespace dravola {

bool LoadMainMenu() { return SceneController::Instance().LoadScene(scene::kMainMenu, true); }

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

bool PayAndReplay(const LevelData& level, const std::string& sceneName) {
  SceneController& scenes = SceneController::Instance();
  if (scenes.StartLevel({level, sceneName}, true)) {
    DataController& data = DataController::Instance();
    // Paid only when the start was accepted, and before the save, so that the save holds the new
    // count.
    if (!data.IsUnlimitedEnergy()) data.AddEnergy(-1);
    data.SaveData(false);
  }
  // Not the answer of StartLevel: when that is false, a switch to another scene may still be under
  // way.
  return scenes.IsSwitching();
}

}  // namespace dravola
