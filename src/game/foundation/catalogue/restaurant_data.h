// A restaurant in the catalogue, with what its machines and ingredients do and cost at their three levels.
// Values are those of the level saved in the main player record, for the event restaurants too.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace dravola {

class Field;

// What machines and ingredients have in common.
struct UpgradeData {
  int id = 0;
  int level = 1;   // a new player's
  int unlock = 1;  // the restaurant's level from which it is in use
  // Entry n is for the upgrade from level n.
  std::array<int, 3> upgradePrices{};
  std::array<int, 3> rewardExps{};

  bool IsUnlocked(int highestLevel) const { return highestLevel >= unlock; }
};

struct MachineData : UpgradeData {
  // The price at the top level, which no balance is meant to reach.
  static constexpr int kTopLevelPrice = 10'000'000;

  std::string machineName;
  std::array<int, 3> machineCounts{1, 2, 3};
  std::array<float, 3> workTimes{};

  int MachineCount() const;
  int NextLevelMachineCount() const;
  float WorkTime() const;
  float NextLevelWorkTime() const;
  int UpgradePrice() const;
  int RewardExp() const;
};

struct IngredientData : UpgradeData {
  static constexpr int kTopLevelPrice = 1'000'000;

  std::string ingredientName;
  std::array<int, 3> golds{};

  int Gold() const;
  int GetUpgradedGoldValue() const;
  int UpgradePrice() const;
  int RewardExp() const;
};

struct RestaurantData {
  struct UpgradeStep {
    int id;
    int level;
  };

  int id = 0;
  std::string restaurantName = "Breakfast Cafe";
  std::string sceneName = "Restaurant1";
  int keyRequired = 15;
  // The recommended order of upgrades.
  std::vector<UpgradeStep> shopUpgradeProgress;
  // The last level of each group on the map, ascending.
  std::vector<int> levelProgressLock;
  std::vector<IngredientData> ingredients;
  std::vector<MachineData> machines;

  static RestaurantData Parse(const Field& json);
  // Restaurant `id` from the remote `key`. A remote text that is malformed, or that the restaurant's kitchen could
  // not run on, gives way to the built-in one. Nothing when there is neither.
  static std::optional<RestaurantData> Load(int id, const std::string& key);

  int LevelCount() const { return levelProgressLock.empty() ? 0 : levelProgressLock.back(); }

  // Null for an id that is not listed.
  const MachineData* GetMachine(int machineId) const;
  const IngredientData* GetIngredient(int ingredientId) const;
  bool IsMachineId(int anyId) const { return GetMachine(anyId) != nullptr; }

  // An id that is not listed answers as a blank entry would.
  std::string GetMachineName(int machineId) const { return MachineOf(machineId).machineName; }
  float GetWorkTime(int machineId) const { return MachineOf(machineId).WorkTime(); }
  float GetNextLevelWorkTime(int machineId) const { return MachineOf(machineId).NextLevelWorkTime(); }
  int GetMachineCount(int machineId) const { return MachineOf(machineId).MachineCount(); }
  int GetNextLevelMachineCount(int machineId) const { return MachineOf(machineId).NextLevelMachineCount(); }
  int GetMachineUpgradeCost(int machineId) const { return MachineOf(machineId).UpgradePrice(); }
  int GetMachineUpgradeExp(int machineId) const { return MachineOf(machineId).RewardExp(); }
  std::string GetIngredientName(int ingredientId) const { return IngredientOf(ingredientId).ingredientName; }
  int GetCurrentIngredientValue(int ingredientId) const { return IngredientOf(ingredientId).Gold(); }
  int GetUpgradeIngredientValue(int ingredientId) const { return IngredientOf(ingredientId).GetUpgradedGoldValue(); }
  int GetIngredientUpgradeCost(int ingredientId) const { return IngredientOf(ingredientId).UpgradePrice(); }
  int GetIngredientUpgradeExp(int ingredientId) const { return IngredientOf(ingredientId).RewardExp(); }

  // The first id of the recommended order that is below its target level; -1 when none is.
  int GetRecommendUpgradeId() const { return FirstDueUpgrade(true, true); }
  int GetRecommendMachineUpgradeId() const { return FirstDueUpgrade(true, false); }
  int GetRecommendIngredientUpgradeId() const { return FirstDueUpgrade(false, true); }

 private:
  const MachineData& MachineOf(int machineId) const;
  const IngredientData& IngredientOf(int ingredientId) const;
  int FirstDueUpgrade(bool amongMachines, bool amongIngredients) const;
};

}  // namespace dravola
