// A colour with opacity, each channel from 0 to 1.
#pragma once

#include <cstdint>

namespace dravola {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // The mask drops bits above the lowest 24. For example, 0xff8000 gives r 1, g 128/255, about
  // 0.5, and b 0.
  static constexpr Color Rgb(std::uint32_t rrggbb, float alpha = 1) {
    const auto channel = [rrggbb](int shift) { return static_cast<float>((rrggbb >> shift) & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Tints channel by channel, opacity included: white changes nothing, and two half-opaque colours
  // give a quarter.
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{};
inline constexpr Color kBlack = Color::Rgb(0);

}  // namespace dravola
