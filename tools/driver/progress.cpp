/*
 * Writes progress straight into the player's record and the catalogue, which are process-wide
 * instances, instead of playing for it. The functions that change progress go through LoadedData,
 * so they work whether or not the record has been loaded. WinUpTo and UpgradeRestaurant save once
 * after all their changes, and FinishGame is built from those two. EnterLevel only picks the
 * current level and asks for a scene.
 */
#include "driver/progress.h"

#include "engine/scene/scenes.h"
#include "game/foundation/catalogue/item_type.h"
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/player/event_data_controller.h"
#include "game/foundation/player/player_classify_controller.h"
#include "game/guidance/hints/hint_ids.h"

namespace dravola {
namespace {

DataController& LoadedData() {
  // Loads at most once, so that repeated calls build on the progress already in memory instead of
  // reading the record again.
  if (!DataController::Instance().IsLoaded()) LoadPlayer();
  return DataController::Instance();
}

}  // namespace

void LoadPlayer() {
  DataController::Instance().LoadLocalData();
  EventDataController::Instance().LoadData();
  PlayerClassifyController::Instance().LoadData();
  PlayerClassifyController::Instance().UpdatePlayerClassifyLevel();
  LevelDataController::Instance().LoadLevel(1, 1);
}

void WinUpTo(LevelId last, int stars) {
  DataController& data = LoadedData();
  for (int chapter = 1; chapter <= last.chapter; ++chapter) {
    // Earlier chapters are won whole and only the last one is cut short: for chapter 3, level 5,
    // that is all of chapters 1 and 2, then levels 1 to 5 of chapter 3.
    const int levels = chapter == last.chapter ? last.level : data.GetTotalLevelsPerRestaurant(chapter);
    for (int level = 1; level <= levels; ++level) {
      const int key = LevelDataController::Instance().GetLevelData(chapter, level).key;
      // The maximum never takes stars away. A level with 1 star, asked for 2 and with a key of 3,
      // gets 3; one that has 3 keeps them when asked for 1.
      data.SetLevelState(chapter, level, std::max({data.GetLevelState(chapter, level), stars, key}));
    }
  }
  data.currentChapter = last.chapter;
  data.SaveData(false);
}

void UpgradeRestaurant(int chapter, int level) {
  DataController& data = LoadedData();
  const RestaurantData* restaurant = data.GetRestaurantById(chapter);
  // An unknown chapter changes nothing and saves nothing.
  if (restaurant == nullptr) return;
  for (const MachineData& machine : restaurant->machines) data.SetMachineLevel(machine.id, level);
  for (const IngredientData& ingredient : restaurant->ingredients) data.SetIngredientLevel(ingredient.id, level);
  data.SaveData(false);
}

void SeeMenuHints() {
  using namespace hint_id;
  for (const int item : LoadedData().GetAllItemIds()) {
    // The ice cream is not chosen before a level, and its ids belong to the truck's hints.
    if (item == ItemType::IceCream) continue;
    TakeHint(EquipBooster(item));
    TakeHint(BuyBooster(item));
  }
  for (const int id : {kUpgradeTab, kReplayForKey, kFirstRestaurant, kSecondZone, kKeyBox}) TakeHint(id);
  for (const int id : kSwitchZone) TakeHint(id);
}

void FinishGame() {
  const std::vector<RestaurantData>& restaurants = LoadedData().Restaurants();
  // WinUpTo counts chapters from 1 up to this id, so the last restaurant in the list must also
  // have the highest id. The list must not be empty.
  WinUpTo({restaurants.back().id, restaurants.back().LevelCount()}, kMaxStars);
  for (const RestaurantData& restaurant : restaurants) UpgradeRestaurant(restaurant.id, kMaxUpgradeLevel);
}

void EnterLevel(LevelId level, std::string sceneName) {
  // Called only for its effect: the record must be loaded before the scene starts.
  LoadedData();
  LevelDataController& catalogue = LevelDataController::Instance();
  const bool isEvent = IsEventChapter(level.chapter);
  if (isEvent) {
    catalogue.currentLevel = catalogue.GetEventLevelData(level.chapter, level.level);
  } else {
    catalogue.LoadLevel(level.chapter, level.level);
  }
  if (sceneName.empty()) sceneName = ProgressStore::Of(isEvent).GetGamePlayScene(level.chapter);
  // The time scale is global, so one left by the previous scene would carry over into the level.
  Time::SetScale(1);
  Scenes::Instance().Load(sceneName);
}

}  // namespace dravola
