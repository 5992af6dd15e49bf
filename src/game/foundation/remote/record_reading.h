// The shapes that recur in remote records. Each reader throws DataError, naming the field.
#pragma once

#include <fmt/core.h>

#include <array>
#include <limits>

#include "engine/core/field.h"
#include "engine/core/log.h"

namespace dravola {

template <class T>
T ReadBetween(const Field& json, T lowest, T highest = std::numeric_limits<T>::max()) {
  const T value = json.As<T>();
  if (value < lowest || value > highest) json.Fail(fmt::format("{} is out of range", value));
  return value;
}

// A list whose entries `parse` reads.
template <class Parse>
auto ReadList(const Field& json, Parse parse) {
  std::vector<decltype(parse(json))> list;
  for (const Field& entry : json.Items()) list.push_back(parse(entry));
  return list;
}

// The entries of a list; something that is not a list is read as none, as null is, and `leftOut` says so in the log
// with the reason, so that only that part of the text is lost.
inline std::vector<Field> ItemsOrNone(const Field& json, std::string_view leftOut) {
  try {
    return json.Items();
  } catch (const DataError& error) {
    log::Warning("{}: {}", leftOut, error.what());
    return {};
  }
}

// A number for each of the three stages or upgrade levels.
template <class T>
std::array<T, 3> ReadThree(const Field& json, T lowest, T highest = std::numeric_limits<T>::max()) {
  std::array<T, 3> values{};
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = ReadBetween(json[i], lowest, highest);
  return values;
}

}  // namespace dravola
