/*
 * Decides which picture and tip the loading scene shows. One function goes by the scene being
 * loaded, the other by the level just won on the way to the menu, and both fall back on a usual
 * look that depends on the Christmas calendar. Nothing is stored here: answers are worked out from
 * the constant tables and from what the data controllers say at that moment.
 */
#include "game/foundation/scenes/loading_screen.h"

#include "engine/scene/stage.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/remote/christmas_calendar_data_controller.h"
#include "game/foundation/scenes/scene_names.h"

namespace dravola {
namespace {

constexpr LoadingLook kEveryday{0, 0};
constexpr LoadingLook kChristmas{15, 0};
constexpr LoadingLook kFullPiggyBank{9, 4};
constexpr LoadingLook kFillingPiggyBank{10, 5};
constexpr int kFullPiggyBankFromLevel = 8;
constexpr int kFillingPiggyBankFromLevel = 12;

constexpr int kKitchenTip = 1;
constexpr std::pair<std::string_view, int> kKitchenPictures[] = {
    {"Restaurant1", 1},   {"Restaurant1_1", 1}, {"Restaurant1_2", 1}, {"Restaurant2", 2},   {"Restaurant2_1", 2},
    {"Restaurant2_2", 2}, {"Restaurant2_3", 2}, {"Restaurant3", 3},   {"Restaurant3_1", 3}, {"Restaurant3_2", 3},
    {"Restaurant3_3", 4}, {"Restaurant4", 5},   {"Restaurant4_1", 5}, {"Restaurant4_2", 6},
};

struct Milestone {
  LevelId level;
  LoadingLook firstWin;
  bool piggyBankOnLaterWins;
};

constexpr Milestone kMilestones[] = {
    {{1, 7}, {9, 4}, false}, {{1, 11}, {11, 6}, true}, {{2, 4}, {14, 9}, false}, {{2, 25}, {8, 3}, true},
    {{3, 5}, {7, 2}, false}, {{3, 11}, {13, 8}, true}, {{5, 4}, {12, 7}, true},
};

LoadingLook Usual() { return ChristmasCalendarDataController::Instance().IsChristmas() ? kChristmas : kEveryday; }

// The win has to be far enough into its chapter: level 8 or later when the piggy bank is full,
// level 12 or later when it is not. A win of level 9 thus gives the usual look unless the bank is
// full.
LoadingLook PiggyBankOrUsual(LevelId won) {
  const bool isFull = DataController::Instance().IsFullPB();
  if (won.chapter < 1 || won.level < (isFull ? kFullPiggyBankFromLevel : kFillingPiggyBankFromLevel)) return Usual();
  // This draw gives the everyday look even at Christmas, unlike the fallback above.
  if (Flourish().Range(0, 2) == 0) return kEveryday;
  return isFull ? kFullPiggyBank : kFillingPiggyBank;
}

}  // namespace

LoadingLook BackgroundLoadPerScene(const std::string& sceneName) {
  for (const auto& [kitchen, picture] : kKitchenPictures) {
    if (kitchen == sceneName) return {picture, kKitchenTip};
  }
  return Usual();
}

std::optional<LoadingLook> BackgroundLoadPerLevel(const std::string& sceneName, LevelId won) {
  if (sceneName != scene::kMainMenu) return std::nullopt;
  // {1, 11}, won again, falls through to the piggy bank below, while {1, 7} stops at the usual
  // look.
  for (const Milestone& milestone : kMilestones) {
    if (milestone.level != won) continue;
    // The menu has not collected the win yet, so a first win still shows no star.
    if (DataController::Instance().GetLevelState(won.chapter, won.level) == 0) return milestone.firstWin;
    if (!milestone.piggyBankOnLaterWins) return Usual();
  }
  return PiggyBankOrUsual(won);
}

}  // namespace dravola
