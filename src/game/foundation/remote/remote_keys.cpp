/*
 * Builds the keys of single restaurants and levels, and finds the path of a key's built-in text
 * from its prefix and the chapter number behind it.
 */
#include "game/foundation/remote/remote_keys.h"

#include <fmt/core.h>

#include "game/foundation/numbers.h"

namespace dravola {
namespace {

constexpr std::string_view kRestaurantPrefix = "res_config_";
constexpr std::string_view kLevelPrefix = "level_";

bool NamesEventChapter(std::string_view key, std::string_view prefix) {
  // For "level_12_3" this tests 12, the part before the first underscore. A part that is not a
  // number counts as chapter 0.
  return IsEventChapter(ParseInt(Split(key.substr(prefix.size()), '_').front()).value_or(0));
}

std::string_view FolderOf(std::string_view key) {
  if (key.starts_with(kLevelPrefix)) return NamesEventChapter(key, kLevelPrefix) ? kEventLevelsFolder : kLevelsFolder;
  if (!key.starts_with(kRestaurantPrefix)) return "text";
  return NamesEventChapter(key, kRestaurantPrefix) ? "text/Events/RestaurantsData" : "text/RestaurantsData";
}

}  // namespace

std::string remote_key::Restaurant(int id) { return fmt::format("{}{}", kRestaurantPrefix, id); }
std::string remote_key::Level(LevelId id) { return fmt::format("{}{}_{}", kLevelPrefix, id.chapter, id.level); }

std::string BuiltInPath(const std::string& key) {
  // The achievements file is not named after its key: "achivement_datas" leads to
  // text/achivement.json.
  return fmt::format("{}/{}.json", FolderOf(key), key == remote_key::kAchievements ? "achivement" : key);
}

}  // namespace dravola
