/*
 * Builds a level record for each outline, then tunes the stages one by one while a single Career
 * runs through them all. What the career has won so far shapes the next stage, so the loop cannot
 * be reordered or split up. Events get their first stage copied over the others at the end.
 */
#include "levelmaker/level_maker.h"

#include "game/menu/levels/level_start.h"
#include "levelmaker/stage_tuner.h"

namespace dravola {
namespace {

// It asks the running game, whose player must not have won anything yet.
std::set<int> TutorialLevels(const RestaurantData& restaurant) {
  std::set<int> levels;
  for (int level = 1; level <= restaurant.LevelCount(); ++level) {
    // A level counts as a tutorial when it would start in another scene than the restaurant's own.
    if (SceneOf({restaurant.id, level}) != restaurant.sceneName) levels.insert(level);
  }
  return levels;
}

// An event level is only ever played at its first stage, but its file has all three.
void RepeatFirstStage(LevelData& level) {
  // Works on lists of different element types, and each must have at least one element to copy.
  const auto repeat = [](auto&... lists) { (std::fill(lists.begin() + 1, lists.end(), lists.front()), ...); };
  repeat(level.objectiveType, level.objective, level.limitType, level.limit, level.conditionType, level.experiences,
         level.waves, level.foodSpawnPercents, level.customerSpeed, level.customerIntervals, level.customerWaitTime);
}

}  // namespace

std::vector<LevelData> MakeLevels(const Recipe& recipe, const ShippedRestaurant& restaurant) {
  TestKitchen kitchen;
  const std::vector<LevelOutline> outlines = OutlineLevels(recipe, restaurant, TutorialLevels(restaurant.catalogue));
  std::vector<LevelData> levels;
  for (const LevelOutline& outline : outlines) {
    LevelData& level = levels.emplace_back();
    level.chapter = outline.id.chapter;
    level.id = outline.id.level;
    level.key = outline.key;
    level.waves.resize(LevelData::kStages);
  }

  Career career(restaurant.catalogue, Career::Upgrades::Recommended);
  for (const StageId id : StagesInOrder(levels)) {
    // Levels and outlines share an index, so the outlines must run from level 1 upwards without
    // gaps.
    LevelData& level = levels[id.level - 1];
    StageTuner(kitchen, restaurant, career, outlines[id.level - 1], level).Tune();
    // Must follow Tune, since the career wins the level as it has just been tuned.
    career.Win(level);
  }
  // Waits until all tuning is done, since it overwrites the later stages.
  if (IsEventChapter(recipe.restaurant)) std::ranges::for_each(levels, RepeatFirstStage);
  return levels;
}

}  // namespace dravola
