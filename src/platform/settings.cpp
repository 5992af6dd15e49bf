/*
 * Keeps the settings in memory and mirrors them in one JSON file, which is read once, at
 * construction. Setters and deletions touch only the map and raise `changed`; Flush writes the
 * whole map when that flag is up. Reading is all or nothing: one bad entry rejects the file.
 */
#include "platform/settings.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/log.h"

namespace dravola {
namespace {

constexpr auto kFile = "settings.json";

}  // namespace

Settings::Settings(Files& files) : files(files) {
  if (!files.Has(kFile)) return;
  try {
    Read(files.Read(kFile).value_or(""));
  } catch (const DataError& error) {
    log::Error("{}", error.what());
    // Entries before the bad one are already in the map, and half a file must not pass for the
    // whole.
    values.clear();
    files.SetAside(kFile);
  }
}

void Settings::Read(std::string_view text) {
  const Json stored = ParseJson(text, kFile);
  if (!stored.is_object()) throw DataError(fmt::format("{}: expected an object", kFile));
  for (const auto& [key, value] : stored.items()) {
    if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else if (value.is_number_float() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max()) {
      values[key] = value.get<float>();
    } else if (value.is_number_integer() && value == value.get<int>()) {
      // A number too large for int comes back changed and fails the comparison: 3000000000 turns
      // into -1294967296 and is refused.
      values[key] = value.get<int>();
    } else {
      throw DataError(fmt::format("{}: {}: not a setting's value", kFile, key));
    }
  }
}

template <class T>
T Settings::Get(std::string_view key, T fallback) const {
  const auto found = values.find(key);
  // A value of another type gives null here and so the fallback; not even an int is converted to a
  // float.
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

int Settings::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }
float Settings::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }
std::string Settings::GetString(std::string_view key, std::string fallback) const {
  return Get(key, std::move(fallback));
}

void Settings::Set(std::string_view key, Value value) {
  // JSON has no word for these, and the file must read back.
  if (const auto* number = std::get_if<float>(&value); number && !std::isfinite(*number)) return;
  // A new entry starts as the int 0, so without `isNew` setting a new key to 0 would look like no
  // change.
  const auto [entry, isNew] = values.try_emplace(std::string(key));
  changed = changed || isNew || entry->second != value;
  entry->second = std::move(value);
}

// The erase stands first so that it runs even when `changed` is already true.
void Settings::DeleteKey(std::string_view key) { changed = values.erase(std::string(key)) > 0 || changed; }

void Settings::DeleteAll() {
  values.clear();
  changed = true;
}

void Settings::Flush() {
  if (std::exchange(changed, false)) files.Write(kFile, DumpJson(ToJson()));
}

Json Settings::ToJson() const {
  Json json = Json::object();
  auto& members = json.get_ref<Json::object_t&>();
  for (const auto& entry : values) {
    // The keys are distinct already, which spares the ordered map its linear search.
    std::visit([&](const auto& value) { members.Container::emplace_back(entry.first, value); }, entry.second);
  }
  return json;
}

}  // namespace dravola
