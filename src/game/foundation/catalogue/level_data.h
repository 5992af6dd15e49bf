// A level's design. It has three sets of values, and each win moves the player on to the next; the getters answer
// for the set that the stars in the main player record call for.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/foundation/catalogue/level_id.h"

namespace dravola {

enum class ObjectiveKind { Gold = 1, Hearts = 2, Dishes = 3 };
enum class LimitKind { Seconds = 1, Customers = 2 };
enum class ConditionKind { None = 0, NoBurnedFood = 1, NoThrownFood = 2, NoLostCustomer = 3 };

struct LevelData {
  static constexpr int kStages = 3;
  template <class T>
  using PerStage = std::array<T, kStages>;

  int chapter = 1;
  int id = 1;
  int key = 1;  // the stars at which the level gives its key
  PerStage<int> objectiveType{1, 1, 1};
  PerStage<int> objective{10, 10, 10};
  PerStage<int> limitType{1, 1, 1};
  PerStage<int> limit{10, 10, 10};
  PerStage<int> conditionType{1, 1, 1};
  PerStage<int> experiences{50, 50, 50};
  // One for each stage, and perhaps three harder ones after them.
  std::vector<std::string> waves;
  PerStage<std::string> foodSpawnPercents;
  PerStage<float> customerSpeed{};  // world units a second
  PerStage<int> customerIntervals{5, 5, 4};
  PerStage<int> customerWaitTime{30, 30, 30};

  // Throws DataError for a level that could not be played.
  static LevelData Parse(const Field& json);

  int Stars() const;
  // 0 to 2.
  int StageIndex() const;
  bool IsKeyGranted() const { return Stars() >= key; }
  bool IsJustGrantKey() const { return Stars() == key; }

  ObjectiveKind ObjectiveType() const { return ObjectiveKind{objectiveType[StageIndex()]}; }
  int Objective() const { return objective[StageIndex()]; }
  LimitKind LimitType() const { return LimitKind{limitType[StageIndex()]}; }
  int Limit() const { return limit[StageIndex()]; }
  ConditionKind ConditionType() const { return ConditionKind{conditionType[StageIndex()]}; }
  int GetRewardExperience() const { return experiences[StageIndex()]; }
  const std::string& GetCurrentWave() const { return waves[StageIndex()]; }
  const std::string& GetFoodSpawnPercent() const { return foodSpawnPercents[StageIndex()]; }
  float GetCustomerSpeed() const { return customerSpeed[StageIndex()]; }
  int GetCustomerAppearInterval() const { return customerIntervals[StageIndex()]; }
  // Customers wait longer for a struggling player, and less for a strong one.
  int GetCustomerWaitTime() const;

  bool HasHarderWaves() const { return waves.size() >= 2 * kStages; }
  // The harder waves take over once the player has won this level of the restaurant.
  int HarderWavesFrom() const { return chapter == 1 ? 5 : 12; }
};

}  // namespace dravola
