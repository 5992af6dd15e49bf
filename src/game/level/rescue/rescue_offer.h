// What the rescue panels have in common: the table of the three rescue items, and the way they are shown.
#pragma once

#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "game/foundation/catalogue/level_data.h"

namespace dravola {

// An item, owned or bought, does more than a video.
enum class RescueStrength { Item, Video };

struct RescueOffer {
  // The one that answers the way this level has stopped.
  static RescueOffer For(const LevelData& level, bool isConditionBroken);

  // The seconds or the customers that it adds.
  int Amount(RescueStrength strength) const;
  // "+20 seconds".
  Text Effect(RescueStrength strength) const;

  int itemId;
  Text reason;  // "Time's up!"
};

// The item in its glory, over the words for its effect.
inline constexpr Vec2 kRescueCardSize{340, 340};
Node& AddRescueCard(Node& board, Vec2 place, const RescueOffer& offer, RescueStrength strength);

}  // namespace dravola
