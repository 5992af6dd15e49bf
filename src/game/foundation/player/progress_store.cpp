/*
 * Answers what is unlocked, how far the player has come and how kitchens are tuned, by joining the
 * record's stars and upgrade levels with the restaurant list. Machine and ingredient questions go
 * through currentChapter, so it must be set first; star and key questions take the chapter as an
 * argument. Next level, highest level and key counts are derived from the stars on every call and
 * are not stored. A record enters through ReplaceRecord, and only after that can WriteRecord save
 * it.
 */
#include "game/foundation/player/progress_store.h"

#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/player/event_data_controller.h"

namespace dravola {
namespace {

constexpr int kLevelsOfUnlistedRestaurant = 10;
constexpr float kStrugglingWorkTime = 0.7f;
constexpr float kStrongWorkTime = 1.15f;
constexpr double kStrugglingFoodValue = 1.5;

}  // namespace

// The result refers to one of the two shared stores, so changes made through it reach that store's
// overrides, such as the event store's saving setters.
ProgressStore& ProgressStore::Of(bool isEvent) {
  if (isEvent) return EventDataController::Instance();
  return DataController::Instance();
}

bool ProgressStore::LoadRecord(const Catalogues& catalogues) {
  auto record = file.Load();
  if (!record) return false;
  // The record is brought up to date before it replaces the current one. When loading fails, the
  // current record and isLoaded stay as they were, and the caller has to supply a new record.
  record->UpdateGameData(catalogues);
  ReplaceRecord(std::move(*record));
  return true;
}

void ProgressStore::ReplaceRecord(GameData record) {
  gameData = std::move(record);
  isLoaded = true;
}

void ProgressStore::WriteRecord() {
  // Until ReplaceRecord has run this does nothing, so an early save cannot write the blank over a
  // player's file.
  if (isLoaded) file.Save(gameData);
}

const RestaurantData* ProgressStore::GetRestaurantById(int id) const {
  const auto found = std::ranges::find(restaurantDatas, id, &RestaurantData::id);
  // The pointer leads into restaurantDatas and is invalid once that list is rebuilt.
  return found == restaurantDatas.end() ? nullptr : &*found;
}

const RestaurantData& ProgressStore::CurrentRestaurant() const {
  // One shared empty restaurant, static so that the returned reference stays valid after the call.
  static const RestaurantData kNone;
  const RestaurantData* restaurant = GetRestaurantById(currentChapter);
  return restaurant ? *restaurant : kNone;
}

std::string ProgressStore::GetGamePlayScene(int chapter) const {
  const RestaurantData* restaurant = GetRestaurantById(chapter);
  return restaurant ? restaurant->sceneName : "";
}

std::vector<int> ProgressStore::GetLevelProgressUnlock(int chapter) const {
  const RestaurantData* restaurant = GetRestaurantById(chapter);
  return restaurant ? restaurant->levelProgressLock : std::vector<int>();
}

int ProgressStore::GetTotalLevelsPerRestaurant(int chapter) const {
  const RestaurantData* restaurant = GetRestaurantById(chapter);
  return restaurant ? restaurant->LevelCount() : kLevelsOfUnlistedRestaurant;
}

float ProgressStore::GetMachineWorkTime(int machineId, bool ignoreNoobMode) const {
  const float seconds = CurrentRestaurant().GetWorkTime(machineId);
  const int tier = ignoreNoobMode ? 0 : Tier();
  if (tier == 0) return seconds;
  // A machine that takes 10 seconds takes 7 for a struggling player and 11.5 for a strong one.
  return seconds * (tier < 0 ? kStrugglingWorkTime : kStrongWorkTime);
}

int ProgressStore::GetFoodValue(std::span<const int> ingredientIds) const {
  int gold = 0;
  for (const int id : ingredientIds) gold += GetIngredientValue(id);
  // The bonus is applied to the whole dish and the fraction is dropped: 25 gold becomes 37. A
  // strong player is paid the plain sum.
  return Tier() < 0 ? static_cast<int>(gold * kStrugglingFoodValue) : gold;
}

bool ProgressStore::IsMachineUnlocked(int machineId, int currentLevel) {
  return IsUnlocked(CurrentRestaurant().GetMachine(machineId), currentLevel);
}

bool ProgressStore::IsIngredientUnlocked(int ingredientId, int currentLevel) {
  return IsUnlocked(CurrentRestaurant().GetIngredient(ingredientId), currentLevel);
}

bool ProgressStore::IsUnlocked(const UpgradeData* entry, int currentLevel) {
  if (entry == nullptr) return false;
  // A new player gets 1 from both GetHighestLevel and GetNextLevel, which would look like a wrap;
  // the test for more than 1 rules that out. With ten levels all won once, the highest is 10 and
  // the next is 1, so 11 is used.
  int reached = GetHighestLevel(currentChapter);
  // The next level has wrapped round, so the player has been through them all.
  if (reached > 1 && reached >= GetNextLevel(currentChapter)) reached = GetTotalLevelsPerRestaurant(currentChapter) + 1;
  return entry->IsUnlocked(std::max(currentLevel, reached));
}

int ProgressStore::GetHighestLevel(int chapter) {
  // Searching from the top skips gaps: a star on level 7 gives 7 even if level 5 has none.
  // GetLevelState adds levels that the record lacks, so this query can lengthen it and cannot be
  // const.
  for (int level = GetTotalLevelsPerRestaurant(chapter); level >= 1; --level) {
    if (GetLevelState(chapter, level) > 0) return level;
  }
  return 1;
}

int ProgressStore::GetNextLevel(int chapter) {
  const int last = GetTotalLevelsPerRestaurant(chapter);
  // The last level's stars tell how many passes are complete, and a level with more stars than
  // that has been won in the current one. If the last of ten has 1 star, levels 1 to 3 have 2 and
  // level 4 has 1, the answer is 4. Once all have equal stars it is 1 again.
  const int passesDone = GetLevelState(chapter, last);
  int level = 1;
  while (level < last && GetLevelState(chapter, level) > passesDone) ++level;
  return level;
}

bool ProgressStore::IsKeyGranted(int chapter, int levelId) {
  // The level's key value is the number of stars it takes: with 2, the key is granted at two stars
  // and kept at three.
  return GetLevelState(chapter, levelId) >= LevelDataController::Instance().GetLevelData(chapter, levelId).key;
}

int ProgressStore::GetFocusKeyLevel(int chapter) {
  const int last = GetTotalLevelsPerRestaurant(chapter);
  for (int level = 1; level <= last; ++level) {
    if (!IsKeyGranted(chapter, level)) return level;
  }
  return GetNextLevel(chapter);
}

int ProgressStore::GetRestaurantKeyGranted(int chapterId) {
  const int last = GetTotalLevelsPerRestaurant(chapterId);
  int keys = 0;
  for (int level = 1; level <= last; ++level) keys += IsKeyGranted(chapterId, level) ? 1 : 0;
  return keys;
}

int ProgressStore::GetTotalKeyGranted() {
  int keys = 0;
  for (const RestaurantData& restaurant : restaurantDatas) keys += GetRestaurantKeyGranted(restaurant.id);
  return keys;
}

}  // namespace dravola
