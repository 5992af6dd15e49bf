// What each level of a restaurant is to be like, decided before anything is played: its kinds of goal, limit and
// condition, its length, its crowd and how hard it should feel.
#pragma once

#include <set>

#include "balance/shipped.h"
#include "levelmaker/recipe.h"

namespace dravola {

struct StageOutline {
  ConditionKind condition;
  double difficulty;
  int seconds;
  // The dishes in an order, on average: a stream of small orders, or a few large ones.
  double orderSize;
  int experience;
};

struct LevelOutline {
  LevelId id;
  int key;
  ObjectiveKind goal;
  LimitKind limit;
  // Skill alone should not be enough.
  bool needsUpgrades;
  LevelData::PerStage<StageOutline> stages;
};

// `tutorials` are the levels that open with one.
std::vector<LevelOutline> OutlineLevels(const Recipe& recipe, const ShippedRestaurant& restaurant,
                                        const std::set<int>& tutorials);

}  // namespace dravola
