// Reads the back end's answer to a gift code.
#pragma once

#include <string_view>

#include "game/wallet/reward.h"

namespace dravola {

struct GiftCodeRespone {
  Reward gift;

  // Throws DataError for a reply that is malformed, holds no gift, or has unmatched lists or negative amounts.
  static GiftCodeRespone Parse(std::string_view reply);
};

}  // namespace dravola
