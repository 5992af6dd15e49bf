// Reads the back end's answer to a gift code.
#pragma once

#include <span>
#include <string_view>

#include "game/wallet/reward.h"

namespace dravola {

struct GiftCodeRespone {
  Reward gift;

  // Throws DataError for a reply that is malformed, holds no gift, or has a negative amount. A line that the record
  // cannot hold is left out of the gift and logged: gold, rubies or minutes past its range, an item that is not one of
  // `boosters` or whose amount a stock cannot hold, and an id or an amount without its partner. Ids or amounts that
  // are not a list are read as no items. The lines of one booster add up, as far as an int goes, to one item.
  static GiftCodeRespone Parse(std::string_view reply, std::span<const int> boosters);
};

}  // namespace dravola
