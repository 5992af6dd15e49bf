// The three zones: which restaurants they hold, the keys that open them, and which one the menu shows.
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

inline constexpr std::array<Zone, 3> kAll{{{1, 6, 0}, {7, 10, 205}, {11, 14, 325}}};
inline constexpr int kCount = kAll.size();
inline constexpr char kZoneIndexKey[] = "zone_index";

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
int FurthestRestaurant(int zone);

}  // namespace dravola::zones
