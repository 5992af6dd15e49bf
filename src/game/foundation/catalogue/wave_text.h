// The two small languages in which a level says what its customers order. Both readers throw DataError.
#pragma once

#include <map>
#include <string_view>
#include <vector>

namespace dravola {

// A dish's size is its number of ingredients.
inline constexpr int kLargestDishSize = 4;
inline constexpr int kMostDishesPerOrder = 3;

// For each customer, the sizes of the dishes ordered: "12_3" is {{1, 2}, {3}}.
std::vector<std::vector<int>> ParseWave(std::string_view text);

// From dish id to its percentage among the dishes of its size: "1100_70-1000_30".
std::map<int, int> ParseDishShares(std::string_view text);

}  // namespace dravola
