#include "levelmaker/outline.h"

#include <algorithm>
#include <cmath>

#include "levelmaker/rotation.h"

namespace dravola {
namespace {

// Added to the difficulty. A level that brings a new dish is gentle, and the last of a group on the map is a test.
constexpr double kNewDishRelief = -0.1;
constexpr double kGroupFinale = 0.1;
constexpr double kPerStage = 0.2;
// Such a stage bars the way, and has to be won with the upgrades of the moment.
constexpr double kPerStageBeforeKey = 0.05;

constexpr int kSecondsPerStage = 10;
constexpr int kRoundSeconds = 5;
constexpr int kFirstLevelWithCondition = 4;
// One level in so many has a condition, by stage.
constexpr LevelData::PerStage<int> kConditionEvery{3, 2, 1};

double Along(const Recipe::Ramp& ramp, double progress) { return std::lerp(ramp.first, ramp.last, progress); }

bool BringsNewDish(const ShippedRestaurant& restaurant, int level) {
  return std::ranges::any_of(restaurant.dishes, [&](const auto& dish) { return restaurant.UnlockOf(dish) == level; });
}

double Accent(const ShippedRestaurant& restaurant, int level) {
  if (BringsNewDish(restaurant, level)) return kNewDishRelief;
  return std::ranges::count(restaurant.catalogue.levelProgressLock, level) > 0 ? kGroupFinale : 0;
}

int Experience(LevelId id, int stage) {
  const int rank = IsEventChapter(id.chapter) ? 2 : id.chapter;
  return 30 + 5 * rank + id.level + 10 * stage;
}

}  // namespace

std::vector<LevelOutline> OutlineLevels(const Recipe& recipe, const ShippedRestaurant& restaurant,
                                        const std::set<int>& tutorials) {
  using enum ConditionKind;
  Random random(recipe.restaurant);
  Rotation goals({ObjectiveKind::Gold, ObjectiveKind::Dishes, ObjectiveKind::Hearts}, random);
  Rotation limits({LimitKind::Seconds, LimitKind::Seconds, LimitKind::Customers, LimitKind::Customers}, random);
  Rotation orderSizes({1.5, 1.9, 2.3}, random);
  Rotation ripples({-0.06, -0.02, 0.02, 0.06}, random);
  Rotation lengths({-kRoundSeconds, 0, kRoundSeconds}, random);
  std::vector conditions(LevelData::kStages, Rotation({NoBurnedFood, NoThrownFood, NoLostCustomer}, random));

  std::vector<LevelOutline> levels;
  const int count = restaurant.catalogue.LevelCount();
  for (int number = 1; number <= count; ++number) {
    LevelOutline& level = levels.emplace_back();
    level.id = {recipe.restaurant, number};
    level.key = recipe.keys.contains(number) ? recipe.keys.at(number) : 1;
    level.goal = goals.Next();
    // A tutorial's own customers would count towards a customer limit, but only when the tutorial is played.
    level.limit = tutorials.contains(number) ? LimitKind::Seconds : limits.Next();
    level.needsUpgrades = restaurant.IsInLastThird(number) && !IsEventChapter(recipe.restaurant);

    const double progress = (number - 1.0) / std::max(count - 1, 1);
    const double difficulty = Along(recipe.difficulty, progress) + ripples.Next();
    const int seconds = static_cast<int>(Along(recipe.seconds, progress)) / kRoundSeconds * kRoundSeconds;
    const int length = std::max(seconds + lengths.Next(), static_cast<int>(recipe.seconds.first));
    const double orderSize = orderSizes.Next();
    const bool isLesson = number < kFirstLevelWithCondition || BringsNewDish(restaurant, number);
    for (int stage = 0; stage < LevelData::kStages; ++stage) {
      const bool isSpared = stage == 0 && (isLesson || tutorials.contains(number));
      const bool hasCondition = (number + recipe.restaurant) % kConditionEvery[stage] == 0 && !isSpared;
      const double step = stage < level.key ? kPerStageBeforeKey : kPerStage;
      level.stages[stage] = {
          .condition = hasCondition ? conditions[stage].Next() : None,
          .difficulty = std::clamp(difficulty + (stage == 0 ? Accent(restaurant, number) : stage * step), 0.0, 1.0),
          .seconds = length + stage * kSecondsPerStage,
          .orderSize = orderSize,
          .experience = Experience(level.id, stage)};
    }
  }
  return levels;
}

}  // namespace dravola
