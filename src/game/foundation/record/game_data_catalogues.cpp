// A record against the catalogues: building a new one, and bringing an old one up to date.
#include <set>
#include <string_view>

#include "engine/core/log.h"
#include "game/foundation/catalogue/items_data.h"
#include "game/foundation/catalogue/level_data.h"
#include "game/foundation/catalogue/level_id.h"
#include "game/foundation/catalogue/restaurant_data.h"
#include "game/foundation/record/game_data.h"
#include "game/foundation/record/time_stamp.h"

namespace dravola {
namespace {

template <class State>
bool IsSame(const State& a, const State& b) {
  return a.id == b.id;
}

bool IsSame(const LevelState& a, const LevelState& b) { return a.id == b.id && a.chapterId == b.chapterId; }

// `fresh`, with each entry replaced by the last stored one of its id.
template <class State>
std::vector<State> CarryOver(const std::vector<State>& stored, std::vector<State> fresh) {
  for (State& entry : fresh) {
    for (const State& state : stored) {
      if (IsSame(state, entry)) entry = state;
    }
  }
  return fresh;
}

// A catalogue that has not grown changes nothing, so a shortened one costs the player no progress.
template <class State>
void GrowTo(std::vector<State>& stored, const std::vector<State>& fresh) {
  if (stored.size() < fresh.size()) stored = CarryOver(stored, fresh);
}

void DropStaleLevels(std::vector<LevelState>& states) {
  std::set<std::pair<int, int>> seen;
  std::vector<LevelState> kept;
  for (const LevelState& state : states) {
    if (state.chapterId != 0 && seen.emplace(state.chapterId, state.id).second) kept.push_back(state);
  }
  states = std::move(kept);
}

// The menu would collect, or go on with the chain of, a level it cannot show. An event restaurant's wins are neither
// collected nor chained, and one there would keep every start from its welcome.
template <typename Win>
void DropStrayWin(std::optional<Win>& win, const std::vector<LevelData>& levels, std::string_view key) {
  if (!win) return;
  const bool isListed = std::ranges::any_of(
      levels, [&win](const LevelData& level) { return level.chapter == win->chapterId && level.id == win->id; });
  if (isListed && !IsEventChapter(win->chapterId)) return;
  log::Warning("Dropped the record's {}: level {}-{} is not a restaurant's level", key, win->chapterId, win->id);
  win.reset();
}

}  // namespace

GameData::GameData(const Catalogues& catalogues)
    : energy(kStartingEnergy),
      energyTimeStamp(UtcStamp()),
      IceCreamTimeStamp(UtcStamp()),
      IceCreamTimeDuration(kIceCreamFillSeconds),
      gameResultRecords(kResultsKept, kNoResult),
      achivementDatas(catalogues.achivementDatas),
      userIapValue(kIapValueUnknown),
      payingType("f1"),
      pbLevel(1) {
  for (const ItemData& item : catalogues.itemsData.items) itemStates.push_back({item.id});
  for (const RestaurantData& restaurant : catalogues.restaurantDatas) {
    for (const auto& machine : restaurant.machines) machineStates.push_back({machine.id, machine.level});
    for (const auto& food : restaurant.ingredients) ingredientStates.push_back({food.id, food.level});
  }
  for (const LevelData& level : catalogues.levelDatas) levelStates.push_back({level.chapter, level.id});
}

void GameData::UpdateGameData(const Catalogues& catalogues) {
  const GameData fresh(catalogues);
  GrowTo(itemStates, fresh.itemStates);
  GrowTo(machineStates, fresh.machineStates);
  GrowTo(ingredientStates, fresh.ingredientStates);
  DropStaleLevels(levelStates);
  GrowTo(levelStates, fresh.levelStates);
  auto& achievements = achivementDatas.ListAchivementData;
  achievements = CarryOver(achievements, fresh.achivementDatas.ListAchivementData);
  DropStrayWin(pendingWin, catalogues.levelDatas, "pendingWin");
  DropStrayWin(chainWin, catalogues.levelDatas, "chainWin");
}

}  // namespace dravola
