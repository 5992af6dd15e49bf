// The level catalogue. It also carries a level from the map to the kitchen, with its boosters, and the result back.
#pragma once

#include <map>
#include <optional>

#include "engine/scene/service.h"
#include "game/foundation/catalogue/level_data.h"

namespace dravola {

class LevelDataController : public Service<LevelDataController> {
 public:
  // The level that is selected on a map; from the moment its kitchen is built, the one that the start of that kitchen
  // named (`SceneController::StartLevel`), which is played.
  std::optional<LevelData> currentLevel;
  // The win that the menu has yet to collect, and its gold.
  std::optional<LevelData> lastestPassedLevel;
  int collectedGold = 0;
  std::optional<LevelData> lastestLoseLevel;
  // The boosters in force for the next or the running level, and those of them that were a gift.
  std::vector<int> items;
  std::vector<int> freeItems;

  // Whether the restaurant can serve a dish of `size` to a player who has reached that level. The kitchens install
  // it, and a remote level that orders anything else is turned down.
  std::function<bool(LevelId reached, int size)> hasDishOfSize;

  // A level that has no text, remote or built in, is answered by a plain stand-in.
  const LevelData& GetLevelData(int chapter, int levelId);
  LevelData GetEventLevelData(int chapter, int levelId) { return Read({chapter, levelId}); }
  // Reads the level afresh.
  LevelData ReadLevel(LevelId id);
  // The same, and makes it the current one.
  void LoadLevel(int chapter, int levelId) { currentLevel = ReadLevel({chapter, levelId}); }

  // The levels that ship with the game, whatever the remote side says.
  const std::vector<LevelData>& LoadAllLevels();
  const std::vector<LevelData>& LoadAllEventsLevels();
  // Fills the cache with all of them at once, or with their remote versions.
  void FetchLevelData(bool fetchFB);

  void AddItem(int id);
  void AddFreeItem(int id);
  void RemoveItem(int id);
  void RemoveFreeItem(int id);
  bool CheckItemActive(int id) const;
  void ConsumeItems();
  // The unlocked booster that suits the current level; 0 when there is none.
  int GetRecommendItemId() const;

 private:
  LevelData Read(LevelId id);
  LevelData BuiltIn(LevelId id);
  void CheckDishSizes(const LevelData& level, const Field& waves) const;

  std::map<LevelId, LevelData> levelsData;
  std::vector<LevelData> builtInLevels;
  std::vector<LevelData> builtInEventLevels;
};

}  // namespace dravola
