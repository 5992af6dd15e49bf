// Product identifiers: the app's package, a dot and a code. Every product has a row in assets/text/iap_packs.json.
#pragma once

#include <array>
#include <string>

namespace dravola {

inline std::string ProductId(std::string_view code) {
  return std::string("com.vornik.game.dedo.dazozod.dravola.").append(code);
}

// The codes of the products that are sold outside this folder.
namespace product {

inline constexpr char kRemoveAds[] = "removead";
inline constexpr char kGoldPass[] = "goldpass";
inline constexpr std::array kChristmasPacks{"christmas1", "christmas2", "christmas3"};

}  // namespace product
}  // namespace dravola
