// One entry of a reward, as a card, and a whole reward as a spread of them.
#pragma once

#include "game/ui/prize_card.h"
#include "game/wallet/reward.h"

namespace dravola {

class RewardItemController : public PrizeCard {
 public:
  static constexpr Vec2 kUsualSize{200, 240};

  explicit RewardItemController(Items entry, Vec2 size = kUsualSize)
      : PrizeCard(RewardPicture(entry.itemId), RewardAmountText(entry), size) {}
};

// Deals a card for each entry about `centre`, in as many rows as let them be largest within `room`. They pop in one
// after another.
Node& AddRewardCards(Node& parent, Vec2 centre, const Reward& reward, Vec2 room);

}  // namespace dravola
