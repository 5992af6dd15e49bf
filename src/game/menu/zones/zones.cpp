/*
 * Answers which zones exist, which are open and where the player should go next, from the maps,
 * the key count and the restaurants' unlock state. The chosen zone lives in the settings: Settle
 * reads or first fills it, and Enter replaces it before the menu loads.
 */
#include "game/menu/zones/zones.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/core/assets.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/scenes/scene_controller.h"
#include "game/foundation/scenes/scene_names.h"
#include "platform/settings.h"

namespace dravola::zones {
namespace {

bool Exists(int zone) { return zone >= 0 && zone < kCount; }

}  // namespace

// Reads each map again on every call, so callers keep the result in a local. The order of places
// within a map does not matter.
std::array<Zone, kCount> All() {
  std::array<Zone, kCount> zones{};
  for (int zone = 0; zone < kCount; ++zone) {
    const Field places = Assets::Instance().ReadData(fmt::format("maps/zone{}.json", zone))["restaurants"];
    int first = std::numeric_limits<int>::max(), last = 0;
    for (const Field& place : places.Items()) {
      first = std::min(first, place["id"].As<int>());
      last = std::max(last, place["id"].As<int>());
    }
    // Ids count from 1, so a last id still at 0 means that the map listed nothing.
    if (last == 0) places.Fail("expected at least one");
    zones[zone] = {first, last, kKeys[zone]};
  }
  return zones;
}

int LastRestaurant() { return All().back().lastRestaurant; }

// The range check comes first and keeps kKeys from being read out of bounds.
bool IsOpen(int zone) { return Exists(zone) && DataController::Instance().GetTotalKeyGranted() >= kKeys[zone]; }

Text NameOf(int zone) { return Exists(zone) ? Tr("zone_name_" + std::to_string(zone)) : Tr("res_comming_soon"); }

std::string IslandOf(int zone) { return "islands/island_" + std::to_string(zone); }

int Settle() {
  Settings& settings = Settings::Instance();
  int zone = settings.GetInt(kZoneIndexKey, -1);
  if (Exists(zone)) return zone;

  const int next = NextRestaurantToUnlock();
  const std::array<Zone, kCount> zones = All();
  // Stops at the last zone even if the restaurant lies beyond it.
  for (zone = 0; zone + 1 < kCount && next > zones[zone].lastRestaurant;) ++zone;
  settings.SetInt(kZoneIndexKey, zone);
  return zone;
}

void Enter(int zone) {
  DataController::Instance().currentChapter = 0;
  // The new zone's visit shows nothing of the last win's chain.
  DataController::Instance().ForgetLastWin();
  Settings::Instance().SetInt(kZoneIndexKey, zone);
  SceneController::Instance().LoadScene(scene::kMainMenu, true);
}

// Searches from the far end, so 325 keys lead from zone 0 straight to zone 2.
std::optional<int> OfferedFrom(int zone) {
  for (int further = kCount - 1; further > zone; --further) {
    if (IsOpen(further)) return further;
  }
  return std::nullopt;
}

int LatestOpenRestaurant() {
  DataController& data = DataController::Instance();
  // Restaurant 1 is taken as open without a check.
  int id = 1;
  while (data.GetRestaurantById(id + 1) != nullptr && data.IsRestaurantUnlocked(id + 1)) ++id;
  return id;
}

int NextRestaurantToUnlock() {
  const int latest = LatestOpenRestaurant();
  return DataController::Instance().GetRestaurantById(latest + 1) != nullptr ? latest + 1 : latest;
}

int RestaurantToGoTo(int zone) {
  const std::array<Zone, kCount> zones = All();
  const int next = NextRestaurantToUnlock();
  const bool endsEarlierZone = std::ranges::any_of(zones.begin(), zones.end() - 1,
                                                   [next](const Zone& each) { return each.lastRestaurant == next; });
  // If zones ended at 10, 20 and 30, a next of 10 would stay 10, while 12 would give 11.
  const int wanted = endsEarlierZone ? next : std::max(next - 1, 1);
  return std::min(wanted, zones.at(zone).lastRestaurant);
}

}  // namespace dravola::zones
