/*
 * Reads the two short notations of a level record, waves of orders and shares of dishes, and
 * throws DataError at the first entry it refuses.
 */
#include "game/foundation/catalogue/wave_text.h"

#include <fmt/core.h>

#include "engine/core/json.h"
#include "game/foundation/numbers.h"

namespace dravola {

std::vector<std::vector<int>> ParseWave(std::string_view text) {
  std::vector<std::vector<int>> orders;
  for (const std::string_view token : Split(text, '_')) {
    std::vector<int>& sizes = orders.emplace_back();
    // Each character is a dish of its own: "1_23" is an order for size 1, then an order for sizes
    // 2 and 3. A character that is no digit gives a number below 0 or above 9, which is left to
    // the range check.
    for (const char digit : token) sizes.push_back(digit - '0');
    const auto isSize = [](int size) { return size >= 1 && size <= kLargestDishSize; };
    if (sizes.empty() || sizes.size() > kMostDishesPerOrder || !std::ranges::all_of(sizes, isSize)) {
      throw DataError(fmt::format("\"{}\" is not an order", token));
    }
  }
  return orders;
}

std::map<int, int> ParseDishShares(std::string_view text) {
  std::map<int, int> shares;
  for (const std::string_view entry : Split(text, '-')) {
    const auto parts = Split(entry, '_');
    // An entry without an underscore is skipped, not refused, so an empty text gives an empty map.
    if (parts.size() < 2) continue;
    const auto dish = ParseInt(parts[0]);
    const auto percent = ParseInt(parts[1]);
    if (!dish || !percent || *percent > 100) throw DataError(fmt::format("\"{}\" is not a dish and a share", entry));
    // emplace leaves an existing entry alone and reports false, which is how a repeated dish is
    // noticed.
    if (!shares.emplace(*dish, *percent).second) throw DataError(fmt::format("dish {} is listed twice", *dish));
  }
  return shares;
}

}  // namespace dravola
