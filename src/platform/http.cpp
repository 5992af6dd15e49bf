/*
 * Escapes text byte by byte: an "é" in UTF-8 comes out as "%C3%A9".
 */
#include "platform/http.h"

#include <fmt/core.h>

namespace dravola {

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    const bool isPlain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                         std::string_view("-._~").find(c) != std::string_view::npos;
    // Without the cast, a byte above 127 could print as a negative number.
    encoded += isPlain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return encoded;
}

}  // namespace dravola
