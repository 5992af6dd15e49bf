// Everything that is shown only once leaves its id in the player record. The events of assets/hints have ids of their
// own; a booster's equip hint has the booster's id, and its buy hint the next.
#pragma once

#include <array>
#include <string_view>

namespace dravola {

namespace hint_id {

inline constexpr int kQuests = 7;
inline constexpr int kUpgradeTab = 61;
inline constexpr int kReplayForKey = 62;
inline constexpr int kFirstRestaurant = 202;
inline constexpr int kSecondZone = 204;
// By the zone whose signpost it points at.
inline constexpr std::array kSwitchZone{205, 207};
inline constexpr int kKeyBox = 6000;
inline constexpr int kTruck = 102000;
inline constexpr int kTruckClaim = 102001;
inline constexpr int kTruckUpgrade = 102002;

constexpr int EquipBooster(int itemId) { return itemId; }
constexpr int BuyBooster(int itemId) { return itemId + 1; }

}  // namespace hint_id

bool IsHintDone(int id);

// Records the hint, to be saved with the next save, and answers whether it is to be shown now. `olderFlag` is the
// stored setting in which earlier versions noted it.
bool TakeHint(int id, std::string_view olderFlag = {});

}  // namespace dravola
