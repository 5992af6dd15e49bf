// The gold that a player who can afford no upgrade is offered for a video, on leaving a restaurant's panel.
#pragma once

#include <optional>

namespace dravola {

inline constexpr char kGoldGiftPlacement[] = "menuRewardCoin";

// The smallest gift of the band that a roll from 0 to 100 falls in. A band is a hundred wide.
int GoldGiftBand(float roll);

// Whether the player turned a ruby top-up down since the last time this was asked. It forgets it.
bool TakeDeclinedTopUp();

// Nothing when no gift is due. It uses up the note that a ruby top-up was turned down, either way.
std::optional<int> DrawGoldGift();

}  // namespace dravola
