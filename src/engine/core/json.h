// JSON values with their keys in order. Include <nlohmann/json.hpp> only in the source files that write JSON;
// Field (field.h) reads it without that header's weight.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace dravola {

using Json = nlohmann::ordered_json;

// A text or data file that is not what its reader expects. The message names the source and the field.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws DataError for a text that is malformed, or nested deeper than any of our records.
Json ParseJson(std::string_view text, std::string_view source);

// Compact text; bytes that are not UTF-8 are replaced, where the library would throw.
std::string DumpJson(const Json& value);

}  // namespace dravola
