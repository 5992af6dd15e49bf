// The three zones: which restaurants they hold, the keys that open them, and which one the menu shows. A zone holds
// the restaurants that its map (assets/maps/zone<N>.json) places, so a new restaurant is data.
#pragma once

#include <array>
#include <optional>

#include "engine/text/text.h"

namespace dravola::zones {

struct Zone {
  int firstRestaurant;
  int lastRestaurant;
  int keys;
};

inline constexpr std::array kKeys{0, 205, 325};
inline constexpr int kCount = kKeys.size();
inline constexpr char kZoneIndexKey[] = "zone_index";

// Read from the maps; throws DataError for a map that places no restaurant.
std::array<Zone, kCount> All();
int LastRestaurant();

// False for an island that has no map yet.
bool IsOpen(int zone);
Text NameOf(int zone);
std::string IslandOf(int zone);

// The stored zone; until there is one, that of the next restaurant to unlock, which is stored then.
int Settle();
// Forgets the restaurant and the level of the zone that is left, and loads the menu.
void Enter(int zone);
// Where the signpost of a zone leads: the furthest that is open, or nothing while the way is shut.
std::optional<int> OfferedFrom(int zone);

// The first that is locked; the last when none is.
int NextRestaurantToUnlock();
// The last of the unbroken run of open ones.
int LatestOpenRestaurant();
// Where the menu's "go" buttons lead in a zone: the restaurant before the next to unlock, or that next one itself
// when it is the last of a zone before the last; never past the zone's own last restaurant.
int RestaurantToGoTo(int zone);

}  // namespace dravola::zones
