#include "game/menu/zones/zones.h"

#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/scenes/scene_controller.h"
#include "game/foundation/scenes/scene_names.h"
#include "platform/settings.h"

namespace dravola::zones {
namespace {

bool Exists(int zone) { return zone >= 0 && zone < kCount; }

}  // namespace

bool IsOpen(int zone) { return Exists(zone) && DataController::Instance().GetTotalKeyGranted() >= kAll[zone].keys; }

Text NameOf(int zone) { return Exists(zone) ? Tr("zone_name_" + std::to_string(zone)) : Tr("res_comming_soon"); }

std::string IslandOf(int zone) { return "islands/island_" + std::to_string(zone); }

int Settle() {
  Settings& settings = Settings::Instance();
  int zone = settings.GetInt(kZoneIndexKey, -1);
  if (Exists(zone)) return zone;

  const int next = NextRestaurantToUnlock();
  for (zone = 0; zone + 1 < kCount && next > kAll[zone].lastRestaurant;) ++zone;
  settings.SetInt(kZoneIndexKey, zone);
  return zone;
}

void Enter(int zone) {
  DataController::Instance().currentChapter = 0;
  LevelDataController::Instance().lastestPassedLevel.reset();
  Settings::Instance().SetInt(kZoneIndexKey, zone);
  SceneController::Instance().LoadScene(scene::kMainMenu, true);
}

std::optional<int> OfferedFrom(int zone) {
  for (int further = kCount - 1; further > zone; --further) {
    if (IsOpen(further)) return further;
  }
  return std::nullopt;
}

int LatestOpenRestaurant() {
  DataController& data = DataController::Instance();
  int id = 1;
  while (data.GetRestaurantById(id + 1) != nullptr && data.IsRestaurantUnlocked(id + 1)) ++id;
  return id;
}

int NextRestaurantToUnlock() {
  const int latest = LatestOpenRestaurant();
  return DataController::Instance().GetRestaurantById(latest + 1) != nullptr ? latest + 1 : latest;
}

int FurthestRestaurant(int zone) { return std::min(LatestOpenRestaurant(), kAll.at(zone).lastRestaurant); }

}  // namespace dravola::zones
