#include "game/foundation/catalogue/level_data_controller.h"

#include <fmt/format.h>

#include <set>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "game/foundation/catalogue/wave_text.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/remote/firebase_service_controller.h"

namespace dravola {
namespace {

// Fields that are not set here keep the defaults of LevelData: the objective stays at 10 gold, and
// the limit of 60 counts seconds. The condition is cleared because its default is NoBurnedFood,
// and the speed is set because its default is 0. The wave text stands for five orders, each of one
// dish of size 1.
LevelData StandIn(LevelId id) {
  LevelData level;
  level.chapter = id.chapter;
  level.id = id.level;
  level.limit.fill(60);
  level.conditionType.fill(static_cast<int>(ConditionKind::None));
  level.waves.assign(LevelData::kStages, "1_1_1_1_1");
  level.customerSpeed.fill(4);
  return level;
}

const std::vector<LevelData>& ReadOnce(const std::string& folder, std::vector<LevelData>& levels) {
  // An empty list means that nothing has been read yet, so a folder without levels is listed again
  // at each call.
  if (!levels.empty()) return levels;
  const Assets& assets = Assets::Instance();
  for (const std::string& key : assets.List(folder)) {
    levels.push_back(LevelData::Parse(assets.ReadData(fmt::format("{}/{}.json", folder, key))));
  }
  return levels;
}

// Takes out one entry at most: an id that was added twice is still there once, and an id that is
// not listed changes nothing.
void RemoveFirst(std::vector<int>& ids, int id) {
  if (const auto found = std::ranges::find(ids, id); found != ids.end()) ids.erase(found);
}

}  // namespace

const LevelData& LevelDataController::GetLevelData(int chapter, int levelId) {
  const LevelId id{chapter, levelId};
  const auto cached = levelsData.find(id);
  return cached != levelsData.end() ? cached->second : levelsData.emplace(id, Read(id)).first->second;
}

LevelData LevelDataController::ReadLevel(LevelId id) {
  const std::string key = remote_key::Level(id);
  if (!FirebaseServiceController::Instance().GetText(key)) log::Warning("There is no {}; playing a stand-in", key);
  return Read(id);
}

const std::vector<LevelData>& LevelDataController::LoadAllLevels() { return ReadOnce(kLevelsFolder, builtInLevels); }

const std::vector<LevelData>& LevelDataController::LoadAllEventsLevels() {
  return ReadOnce(kEventLevelsFolder, builtInEventLevels);
}

void LevelDataController::FetchLevelData(bool fetchFB) {
  for (const auto* levels : {&LoadAllLevels(), &LoadAllEventsLevels()}) {
    for (const LevelData& level : *levels) {
      const LevelId id{level.chapter, level.id};
      // An entry that is already cached is overwritten. With `fetchFB` false the built-in version
      // therefore takes the place of a remote one.
      levelsData[id] = fetchFB ? Read(id) : level;
    }
  }
}

LevelData LevelDataController::Read(LevelId id) {
  const auto& remote = FirebaseServiceController::Instance();
  LevelData level;
  // The checks run after `level` has been assigned, so a record they refuse leaves its values
  // behind in it. That is why the return goes by `isRemote` and not by what `level` holds.
  const bool isRemote = remote.TryRemoteRecord(remote_key::Level(id), [&](const Field& json) {
    level = LevelData::Parse(json);
    // Its wins would be credited to the other level.
    if (LevelId{level.chapter, level.id} != id) json.Fail("the chapter and id are another level's");
    CheckDishSizes(level, json["waves"]);
  });
  return isRemote ? level : BuiltIn(id);
}

// Counting the keys asks for every level in one frame, so their files are not read a second time.
LevelData LevelDataController::BuiltIn(LevelId id) {
  for (const LevelData& level : IsEventChapter(id.chapter) ? LoadAllEventsLevels() : LoadAllLevels()) {
    if (LevelId{level.chapter, level.id} == id) return level;
  }
  return StandIn(id);
}

void LevelDataController::CheckDishSizes(const LevelData& level, const Field& waves) const {
  // Until a kitchen has installed the test there is nothing to ask, and dish sizes are accepted
  // unchecked.
  if (!hasDishOfSize) return;
  for (std::size_t i = 0; i < level.waves.size(); ++i) {
    // The first three waves are met as soon as the level itself is reached, the harder ones not
    // before HarderWavesFrom. For level 3 of restaurant 1, waves 0 to 2 are checked for a player
    // at level 3 and waves 3 to 5 for one at level 5. For level 20 both are checked at 20.
    const int reached = i < LevelData::kStages ? level.id : std::max(level.id, level.HarderWavesFrom());
    // The set makes each size be asked for once in a wave, however many orders contain it.
    std::set<int> sizes;
    for (const auto& order : ParseWave(level.waves[i])) sizes.insert(order.begin(), order.end());
    for (const int size : sizes) {
      if (!hasDishOfSize({level.chapter, reached}, size)) waves[i].Fail(fmt::format("no dish of size {} yet", size));
    }
  }
}

void LevelDataController::AddItem(int id) {
  items.push_back(id);
  log::Info("Boosters: {}", fmt::join(items, ", "));
}

void LevelDataController::AddFreeItem(int id) {
  freeItems.push_back(id);
  log::Info("Free boosters: {}", fmt::join(freeItems, ", "));
}

void LevelDataController::RemoveItem(int id) { RemoveFirst(items, id); }
void LevelDataController::RemoveFreeItem(int id) { RemoveFirst(freeItems, id); }
bool LevelDataController::CheckItemActive(int id) const { return std::ranges::find(items, id) != items.end(); }

void LevelDataController::ConsumeItems() {
  items.clear();
  freeItems.clear();
}

// The objective is looked at before the condition, so a gold level that also forbids burned food
// gets Double_Coin if that is unlocked, and Anti_OverCook otherwise. Both are read for the current
// stage, so the advice can change as stars are won.
int LevelDataController::GetRecommendItemId() const {
  if (!currentLevel) return 0;
  const DataController& data = DataController::Instance();
  if (currentLevel->ObjectiveType() == ObjectiveKind::Gold && data.IsItemUnlocked(ItemType::Double_Coin)) {
    return ItemType::Double_Coin;
  }
  if (currentLevel->ConditionType() == ConditionKind::NoBurnedFood && data.IsItemUnlocked(ItemType::Anti_OverCook)) {
    return ItemType::Anti_OverCook;
  }
  return 0;
}

}  // namespace dravola
