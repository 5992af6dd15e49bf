// A player record together with the restaurants it is about, and the questions that a kitchen or a map asks of the
// two. There is one for the main game (DataController) and one for the event restaurants (EventDataController).
#pragma once

#include <span>

#include "game/foundation/catalogue/restaurant_data.h"
#include "game/foundation/record/record_file.h"

namespace dravola {

class ProgressStore {
 public:
  // The event store or the main one.
  static ProgressStore& Of(bool isEvent);

  // The restaurant that is shown or played; -1 until one is chosen. Machines and ingredients are looked up in it.
  int currentChapter = -1;

  GameData& GetGameData() { return gameData; }
  const GameData& GetGameData() const { return gameData; }
  // False while the record is still the blank from before Play, which is never saved.
  bool IsLoaded() const { return isLoaded; }
  bool HasLastSaveFailed() const { return file.HasLastSaveFailed(); }

  // Restaurants

  const std::vector<RestaurantData>& Restaurants() const { return restaurantDatas; }
  // Null when it is not listed.
  const RestaurantData* GetRestaurantById(int id) const;
  // An empty restaurant while none is chosen.
  const RestaurantData& CurrentRestaurant() const;
  // These two are empty for a restaurant that is not listed.
  std::string GetGamePlayScene(int chapter) const;
  std::vector<int> GetLevelProgressUnlock(int chapter) const;
  int GetTotalLevelsPerRestaurant(int chapter) const;

  // Machines and ingredients

  int GetMachineLevel(int machineId) const { return gameData.GetMachineState(machineId); }
  virtual void SetMachineLevel(int machineId, int level) { gameData.SetMachineState(machineId, level); }
  std::string GetMachineName(int machineId) const { return CurrentRestaurant().GetMachineName(machineId); }
  int GetMachineCount(int machineId) const { return CurrentRestaurant().GetMachineCount(machineId); }
  // Shorter for a struggling player and longer for a strong one, unless `ignoreNoobMode`.
  float GetMachineWorkTime(int machineId, bool ignoreNoobMode = false) const;

  int GetIngredientLevel(int ingredientId) const { return gameData.GetIngredientState(ingredientId); }
  std::string GetIngredientName(int ingredientId) const { return CurrentRestaurant().GetIngredientName(ingredientId); }
  int GetIngredientValue(int ingredientId) const { return CurrentRestaurant().GetCurrentIngredientValue(ingredientId); }
  // The gold that a dish of these ingredients pays; half as much again for a struggling player.
  int GetFoodValue(std::span<const int> ingredientIds) const;

  // A kitchen passes the level being played. The menus pass -1, so that only progress counts.
  bool IsMachineUnlocked(int machineId, int currentLevel);
  bool IsIngredientUnlocked(int ingredientId, int currentLevel);

  // Stars and keys

  int GetLevelState(int chapter, int levelId) { return gameData.GetLevelState(chapter, levelId); }
  virtual void SetLevelState(int chapter, int levelId, int value) { gameData.SetLevelState(chapter, levelId, value); }
  // The last level that has a star; 1 when none has.
  int GetHighestLevel(int chapter);
  // The first level still to be won in this pass through the restaurant.
  int GetNextLevel(int chapter);
  // The first level whose key is still to be won; the next level when there is none.
  int GetFocusKeyLevel(int chapter);
  int GetRestaurantKeyGranted(int chapterId);
  virtual int GetTotalKeyGranted();

 protected:
  explicit ProgressStore(std::string fileName) : file(std::move(fileName)) {}
  ~ProgressStore() = default;

  // Reads the saved record and brings it up to the catalogues. False when there is none to be had.
  bool LoadRecord(const Catalogues& catalogues);
  void ReplaceRecord(GameData record);
  void WriteRecord();

  GameData gameData;
  std::vector<RestaurantData> restaurantDatas;
  RecordFile file;

 private:
  // The player tier that eases or tightens this store's kitchens.
  virtual int Tier() const { return 0; }
  bool IsKeyGranted(int chapter, int levelId);
  bool IsUnlocked(const UpgradeData* entry, int currentLevel);

  bool isLoaded = false;
};

}  // namespace dravola
