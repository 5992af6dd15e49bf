// Reads the back end's answer to a gift code.
#pragma once

#include <span>
#include <string_view>

#include "game/wallet/reward.h"

namespace dravola {

struct GiftCodeRespone {
  Reward gift;

  // Throws DataError for a reply that is malformed, holds no gift, or has unmatched lists or negative amounts. An
  // item that is not one of `boosters`, or whose amount a stock cannot hold, is left out of the gift and logged.
  static GiftCodeRespone Parse(std::string_view reply, std::span<const int> boosters);
};

}  // namespace dravola
