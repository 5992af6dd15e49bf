// What the shop sells for money. The amounts are in the pack table.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace dravola {

struct Package {
  const char* code;
  const char* titleKey;
  const char* picture;
  Color colour;
};

struct RubyPack {
  const char* code;
  const char* titleKey;
  const char* picture;
  // Its product on the new price list, if it has one of its own there.
  const char* newCode = nullptr;

  std::string ProductOnSale() const;
};

std::span<const Package> Packages();
// For the player's payer class, smallest first: those who spend more are shown larger packs.
std::span<const RubyPack> RubyPacksOnSale();
// The small shop over a level has two rows, and shows the pack of each that is meant for the player's payer class.
std::array<const RubyPack*, 2> MiniShopPacks();

void RegisterShopOffers();

}  // namespace dravola
