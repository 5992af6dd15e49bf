// Whole numbers that come from outside: reading them from text, and keeping sums inside their range.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace dravola {

// The nearest int; a fraction is cut off.
template <class Number>
constexpr int Saturate(Number value) {
  using Int = std::numeric_limits<int>;
  if (value >= static_cast<Number>(Int::max())) return Int::max();
  return value > static_cast<Number>(Int::min()) ? static_cast<int>(value) : Int::min();
}

constexpr int SaturatingAdd(int a, int b) { return Saturate(std::int64_t{a} + b); }

std::string_view Trim(std::string_view text);
// Views into `text`. An empty text has one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator);
// Nothing unless the whole text, blanks around it aside, is one decimal number.
std::optional<int> ParseInt(std::string_view text);

}  // namespace dravola
