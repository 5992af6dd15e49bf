// Anything the player can be given: what it holds, how each part is shown, and what granting it does.
#pragma once

#include <string>
#include <vector>

#include "engine/text/text.h"
#include "game/foundation/catalogue/item_type.h"

namespace dravola {

// The cap that RewardId::EnergyCap gives.
inline constexpr int kRaisedEnergyCap = 8;

struct Reward {
  int gold = 0;
  int rubies = 0;
  int energyMinutes = 0;
  // Boosters, or any RewardId.
  std::vector<Items> items{};

  // One list of it all, in that order. The first three are left out when they are not above zero.
  std::vector<Items> Entries() const;
  // Twice everything that can be had twice.
  Reward Doubled() const;
};

// Every id that is no RewardId counts as a booster; the known ones are those of ItemType.
bool IsBooster(int rewardId);
bool IsKnownBooster(int rewardId);

// An id that the game does not know shows as gold.
std::string RewardPicture(int rewardId);
// "250", "30 min", "x2".
Text RewardAmountText(Items entry);

// Adds it to the player's record. It shows nothing and leaves the saving to the caller.
void Grant(const Reward& reward);

}  // namespace dravola
