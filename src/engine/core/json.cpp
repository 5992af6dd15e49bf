/*
 * Turns text into JSON and back. A scan for nesting runs ahead of the parser, and the parser's own
 * exceptions come out as DataError.
 */
#include "engine/core/json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace dravola {
namespace {

constexpr int kDeepestNesting = 64;

// Copying and printing a value recurse, so depth is bounded before a value is built.
bool NestsTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      inString = !inString;
    } else if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string.
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      // 64 open brackets pass and the 65th is refused.
      if (++depth > kDeepestNesting) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

Json ParseJson(std::string_view text, std::string_view source) {
  if (NestsTooDeep(text)) throw DataError(fmt::format("{}: nested too deep", source));
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    throw DataError(fmt::format("{}: {}", source, error.what()));
  }
}

// -1 keeps the text on one line, and false leaves non-ASCII characters unescaped.
std::string DumpJson(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace dravola
