/*
 * Keeps a player's levels, items, upgrades, stars and results within range, and derives the player
 * level and the tier from them. Lookups go by id through plain lists, and an entry the record
 * lacks reads as a default or is added, depending on the method. The player level is worked out
 * from xp on each call. SaveGameResult adds to a short history and then calls CalculatePlayerTier,
 * which moves the tier and may blank older results, so the order of results matters.
 */
#include "game/foundation/record/game_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/foundation/numbers.h"

namespace dravola {
namespace {

constexpr int BASE_LEVEL_TIER1 = 350;
constexpr int BASE_LEVEL_INCREASE_TIER1 = 10;
constexpr int BASE_LEVEL_TIER2 = 2051;
constexpr int BASE_LEVEL_INCREASE_TIER2 = 115;
constexpr int kFirstTier2Step = 9;

// Steps count from 0. Steps 0 to 8 cost 350 to 430, rising by 10; step 9 jumps to 2051, and each
// later one costs 115 more, so step 10 is 2166.
int StepCost(int step) {
  return step < kFirstTier2Step ? BASE_LEVEL_TIER1 + BASE_LEVEL_INCREASE_TIER1 * step
                                : BASE_LEVEL_TIER2 + BASE_LEVEL_INCREASE_TIER2 * (step - kFirstTier2Step);
}

struct Climb {
  int steps;
  int rest;
};

// Pays for one step after another until the rest is too small for the next. With 800 xp, 350 and
// 360 are paid and 90 is left: two steps, so level 3, with 90 of the 370 that the next step costs.
// Exactly the price of a step is enough to take it.
Climb ClimbWith(int experience) {
  Climb climb{0, experience};
  while (climb.rest >= StepCost(climb.steps)) climb.rest -= StepCost(climb.steps++);
  return climb;
}

// Works on const and mutable lists alike. The pointer leads into the list, so it must not be kept
// across a push_back.
template <class States>
auto* FirstWithId(States& states, int id) {
  for (auto& state : states) {
    if (state.id == id) return &state;
  }
  // The cast gives this return the same pointer type as the one in the loop; the deduced return
  // type would not compile with a bare nullptr.
  return static_cast<decltype(states.data())>(nullptr);
}

int UpgradeLevel(const std::vector<UpgradeState>& states, int id) {
  const UpgradeState* state = FirstWithId(states, id);
  return state ? state->level : 1;
}

// Answers false when the state had to be added.
bool SetUpgradeLevel(std::vector<UpgradeState>& states, int id, int level) {
  // Clamped before it is stored or added, so 0 becomes 1 and 5 becomes 3.
  level = std::clamp(level, 1, kMaxUpgradeLevel);
  const auto last = std::find_if(states.rbegin(), states.rend(), [id](const auto& state) { return state.id == id; });
  if (last == states.rend()) {
    states.push_back({id, level});
    return false;
  }
  last->level = level;
  return true;
}

// A result is one of these bases plus 1 if an item was used: 0 or 1 for a loss, 5 or 6 for a win.
// The filler kNoResult, -1, lies outside both ranges and so ends a streak.
constexpr int kLost = 0;
constexpr int kLostWithItem = 1;
constexpr int kWon = 5;

// How many of the newest results in a row lie between the two values.
int Streak(const std::vector<int>& results, int lowest, int highest) {
  const auto breaks = [=](int result) { return result < lowest || result > highest; };
  // Counts back from the newest result to the first one out of range, or through the whole list if
  // there is none. With 5, 0, 0, 0 and the range 0 to 0 it gives 3.
  return static_cast<int>(std::find_if(results.rbegin(), results.rend(), breaks) - results.rbegin());
}

bool KeepsWinning(const std::vector<int>& results, int lowest) {
  return Streak(results, lowest, std::numeric_limits<int>::max()) >= GameData::kResultsKept;
}

bool KeepsLosing(const std::vector<int>& results, int plainLosses) {
  constexpr int kLossesWithItem = 3;
  // The two kinds of loss are counted apart, and each breaks the other's streak: 0, 0, 1, 0, 0 is
  // only two plain losses in a row. Three losses with an item are enough at either tier.
  return Streak(results, kLostWithItem, kLostWithItem) >= kLossesWithItem ||
         Streak(results, kLost, kLost) >= plainLosses;
}

constexpr int kLossesToStruggle = 4;
constexpr int kLossesToLeaveStrong = 3;

}  // namespace

int GameData::Level() const { return ClimbWith(xp).steps + 1; }
int GameData::GetLevelUpExperience() const { return StepCost(ClimbWith(xp).steps); }
int GameData::GetLevelRemainExperience() const { return ClimbWith(xp).rest; }

int GameData::GetItemQuantity(int itemId) const {
  const ItemState* state = FirstWithId(itemStates, itemId);
  return state ? state->quantity : 0;
}

void GameData::AddItem(int itemId, int amount) {
  if (ItemState* state = FirstWithId(itemStates, itemId)) {
    state->quantity = SaturatingAdd(state->quantity, amount);
  } else {
    itemStates.push_back({itemId, amount});
  }
}

void GameData::UseItem(int itemId, int amount) {
  for (ItemState& state : itemStates) {
    // The subtraction is done in 64 bits so that it cannot overflow. Using 5 of 2 leaves 0, and an
    // item that is not listed stays unlisted.
    if (state.id == itemId) state.quantity = std::max(Saturate(std::int64_t{state.quantity} - amount), 0);
  }
}

bool GameData::HasClaimFree(int itemId) const {
  const ItemState* state = FirstWithId(itemStates, itemId);
  // An item that is not listed counts as claimed. AddItem lists it with the claim still open.
  return state == nullptr || state->hasClaimFree;
}

void GameData::ClaimFree(int itemId) {
  for (ItemState& state : itemStates) {
    if (state.id == itemId) state.hasClaimFree = true;
  }
}

int GameData::GetMachineState(int machineId) const { return UpgradeLevel(machineStates, machineId); }
int GameData::GetIngredientState(int ingredientId) const { return UpgradeLevel(ingredientStates, ingredientId); }

void GameData::SetMachineState(int machineId, int level) {
  if (!SetUpgradeLevel(machineStates, machineId, level)) log::Error("Cant find this machine, init a new one");
}

void GameData::SetIngredientState(int ingredientId, int level) {
  if (!SetUpgradeLevel(ingredientStates, ingredientId, level)) {
    log::Warning("Cant find this ingredient. init a new one");
  }
}

int GameData::GetLevelState(int chapter, int levelId) {
  for (const LevelState& state : levelStates) {
    if (state.chapterId == chapter && state.id == levelId) return state.level;
  }
  // The push_back can move the list, so references into levelStates do not survive this call,
  // although it looks like a plain read.
  levelStates.push_back({chapter, levelId});
  return 0;
}

void GameData::SetLevelState(int chapter, int levelId, int value) {
  value = std::clamp(value, 0, kMaxStars);
  const auto last = std::find_if(levelStates.rbegin(), levelStates.rend(), [=](const LevelState& state) {
    return state.chapterId == chapter && state.id == levelId;
  });
  if (last != levelStates.rend()) {
    last->level = value;
    return;
  }
  levelStates.push_back({chapter, levelId, value});
  log::Warning("Cant find this level state. Init a new one");
}

bool GameData::HasRestaurantRewarded(int chapterId) const {
  // Chapters count from 1 and the list from 0. A chapter beyond the end of the list has not been
  // rewarded.
  return chapterId >= 1 && chapterId <= std::ssize(restaurantRewardRecords) &&
         restaurantRewardRecords[chapterId - 1] == 1;
}

void GameData::SetRestaurantRewarded(int chapterId) {
  if (chapterId < 1) return;
  // Growing the list fills it with zeros: marking chapter 4 in a list of two leaves chapter 3
  // unrewarded.
  if (std::ssize(restaurantRewardRecords) < chapterId) restaurantRewardRecords.resize(chapterId);
  restaurantRewardRecords[chapterId - 1] = 1;
}

void GameData::SaveGameResult(bool isWin, bool isUseItem) {
  // A short list is replaced by five fillers, dropping what it held. After that one result leaves
  // for each that enters, so the length stays the same.
  if (gameResultRecords.size() < kResultsKept) gameResultRecords.assign(kResultsKept, kNoResult);
  gameResultRecords.erase(gameResultRecords.begin());
  gameResultRecords.push_back((isWin ? kWon : kLost) + (isUseItem ? 1 : 0));
  CalculatePlayerTier();
}

// Five wins in a row lead to 1 from any tier. A struggling player needs just one win to return to
// 0 and cannot sink further, as the losing branch is not reached from there. Otherwise a losing
// streak lowers the tier by one.
void GameData::CalculatePlayerTier() {
  if (KeepsWinning(gameResultRecords, kWon)) {
    playerTier = 1;
  } else if (playerTier < 0) {
    if (!gameResultRecords.empty() && gameResultRecords.back() >= kWon) playerTier = 0;
  } else if (KeepsLosing(gameResultRecords, playerTier == 0 ? kLossesToStruggle : kLossesToLeaveStrong)) {
    // Only the newest loss is kept. A strong player drops to 0 after three plain losses, and then
    // needs three more, four with the one kept, to reach -1. The streak just found proves that the
    // list is not empty, so end() - 1 is valid.
    --playerTier;
    // The same losses must not count against the new tier too.
    std::fill(gameResultRecords.begin(), gameResultRecords.end() - 1, kNoResult);
  }
}

// Reads only the history, so it can differ from PlayerTier: just after a drop to -1 the older
// results are blank and this gives 0.
int GameData::GetPlayerTier() const {
  if (KeepsWinning(gameResultRecords, kWon - 1)) return 1;
  return KeepsLosing(gameResultRecords, kLossesToStruggle) ? -1 : 0;
}

}  // namespace dravola
