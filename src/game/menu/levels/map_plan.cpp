/*
 * Turns saved progress into what a map shows: how far the trail goes, where it locks, which level
 * is selected and whether the box stands. Restaurants and events share the same path and differ in
 * what reveals the next step and what counts as rewarded. The level just won decides where the map
 * opens.
 */
#include "game/menu/levels/map_plan.h"

#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/data_controller.h"

namespace dravola {
namespace {

// The first level whose key takes a second win. The map stays on it until the player has learnt that.
constexpr LevelId kFirstReplay{1, 6};

ProgressStore& StoreOf(int chapter) { return ProgressStore::Of(IsEventChapter(chapter)); }
const std::optional<LevelData>& LastWin() { return LevelDataController::Instance().lastestPassedLevel; }

int Frontier(int chapter) {
  ProgressStore& store = StoreOf(chapter);
  const int highest = store.GetHighestLevel(chapter);
  const int next = store.GetNextLevel(chapter);
  if (highest < next) return next;
  // With no further level to win, the frontier lies one past the end, 41 for 40 levels, so that
  // none of them counts as current or locked.
  return highest < 2 ? highest : store.GetTotalLevelsPerRestaurant(chapter) + 1;
}

int FocusLevel(int chapter, int shown) {
  ProgressStore& store = StoreOf(chapter);
  const int keyLevel = store.GetFocusKeyLevel(chapter);
  const int wanted = std::max(store.GetNextLevel(chapter), keyLevel);
  // With 10 levels shown and the first missing key at 4, a next level of 7 gives 7, but a next
  // level of 11 is out of sight and gives 4.
  const int focus = std::min(wanted > shown ? keyLevel : wanted, shown);
  const bool skipsFirstReplay =
      LevelId{chapter, focus - 1} == kFirstReplay && store.GetLevelState(kFirstReplay.chapter, kFirstReplay.level) < 2;
  return skipsFirstReplay ? kFirstReplay.level : focus;
}

MapPlan Plan(int chapter, const LevelStep& step, bool showsNextStep, bool isRewarded) {
  MapPlan plan;
  plan.levels = showsNextStep ? step.nextEnd : step.end;
  plan.frontier = Frontier(chapter);
  plan.focusLevel = FocusLevel(chapter, plan.levels);
  // Keys are counted only up to the step's end. With ends 10 and 20 and 10 keys, showing the next
  // step gives a box of 10/20, not a full one.
  const bool hasAllKeys = step.keys == plan.levels;
  plan.hasBox = !hasAllKeys || !isRewarded;
  plan.boxKeys = step.keys;
  plan.boxLevels = plan.levels;
  if (hasAllKeys && !isRewarded) {
    // A full box is waiting, so the map opens at the end of the trail beside it.
    plan.scrollLevel = plan.levels;
  } else {
    plan.scrollLevel = LastWin() && LastWin()->chapter == chapter ? LastWin()->id : plan.focusLevel;
  }
  return plan;
}

}  // namespace

LevelStep LevelStep::Of(int chapter) {
  ProgressStore& store = StoreOf(chapter);
  const std::vector<int> ends = store.GetLevelProgressUnlock(chapter);
  if (ends.empty()) return {};
  const auto last = ends.end() - 1;
  // The search leaves out the last end, so a higher level still lands on it. With ends 10, 20 and
  // 30, level 10 gives 10, 11 gives 20 and 35 gives 30. The ends must ascend.
  const auto current = std::lower_bound(ends.begin(), last, store.GetHighestLevel(chapter));
  LevelStep step{*current, current == last ? *current : current[1]};
  for (int id = 1; id <= step.end; ++id) {
    if (store.GetLevelState(chapter, id) >= LevelDataController::Instance().GetLevelData(chapter, id).key) ++step.keys;
  }
  return step;
}

MapPlan MapPlan::ForRestaurant(int chapter) {
  const LevelStep step = LevelStep::Of(chapter);
  // A key that has just been won flies into the box first, and the player opens the box to go on.
  const bool hasNewKey = LastWin() && LastWin()->IsJustGrantKey();
  return Plan(chapter, step, step.IsComplete() && !hasNewKey,
              DataController::Instance().HasRestaurantRewarded(chapter));
}

MapPlan MapPlan::ForEvent(int chapter, bool isBoxTaken) {
  return Plan(chapter, LevelStep::Of(chapter), isBoxTaken, isBoxTaken);
}

int LevelWithNewKey(int chapter) {
  return LastWin() && LastWin()->chapter == chapter && LastWin()->IsJustGrantKey() ? LastWin()->id : 0;
}

void ForgetLastWin() { DataController::Instance().ForgetLastWin(); }

}  // namespace dravola
