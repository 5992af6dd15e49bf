// Seeded chance that gives the same draws with every compiler.
#pragma once

#include <cstdint>

namespace dravola {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state(seed) {}

  // A whole number from `from` up to, but not including, `below`; `from` when that range is empty.
  int Range(int from, int below) {
    const auto count = static_cast<std::int64_t>(below) - from;
    return count <= 0 ? from : static_cast<int>(from + static_cast<std::int64_t>(Next() >> 1) % count);
  }

  float Between(float from, float to) { return from + (to - from) * static_cast<float>(Next() >> 40) / (1 << 24); }

  // One element of a list that is not empty.
  template <class List>
  decltype(auto) Pick(List& list) {
    return list[Range(0, static_cast<int>(list.size()))];
  }

 private:
  // SplitMix64.
  std::uint64_t Next() {
    std::uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }

  std::uint64_t state;
};

}  // namespace dravola
