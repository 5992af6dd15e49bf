/*
 * Cuts and reads text without copying its characters, so the text must outlive the views that are
 * returned.
 */
#include "game/foundation/numbers.h"

#include <charconv>

namespace dravola {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  // "a,,b" split at commas gives "a", "" and "b".
  for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    parts.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  parts.push_back(text);
  return parts;
}

std::optional<int> ParseInt(std::string_view text) {
  text = Trim(text);
  int number = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  // "12x" stops before the end and a number beyond int sets an error, so both give nothing, as
  // does an empty text.
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return number;
}

}  // namespace dravola
