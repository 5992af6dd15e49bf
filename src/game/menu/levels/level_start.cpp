#include "game/menu/levels/level_start.h"

#include <fmt/format.h>

#include "game/dining/kitchen_file.h"
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/scenes/scene_controller.h"
#include "game/menu/levels/map_plan.h"
#include "game/wallet/energy_controller.h"
#include "platform/analytics.h"
#include "platform/settings.h"

namespace dravola {
namespace {

constexpr char kFurthestLevelKey[] = "current_level";

// It teaches the pudding with a gift of some, so it is played only once.
constexpr LevelId kPuddingTutorial{2, 25};
constexpr int kFreePuddings = 3;

// The tutorial's number in its restaurant; 0 when the level is played without one. A restaurant's tutorial scenes
// are "Restaurant<chapter>_1", "_2" ..., and each file names the level that it stands in for. The very first has no
// level: it is reached from the title screen only.
int DueTutorial(LevelId level) {
  DataController& data = DataController::Instance();
  if (data.GetLevelState(level.chapter, level.level) > 0) return 0;
  if (level == kPuddingTutorial && data.HasClaimFree(ItemType::Pudding)) return 0;
  for (int number = 1;; ++number) {
    const std::string scene = fmt::format("Restaurant{}_{}", level.chapter, number);
    if (!KitchenFile::Exists(scene)) return 0;
    if (KitchenFile::TutorialLevel(scene) == level.level) return number;
  }
}

}  // namespace

void NoteFurthestLevel(LevelId level) {
  const int number = (level.chapter - 1) * 100 + level.level;
  if (Settings::Instance().GetInt(kFurthestLevelKey) >= number) return;
  Settings::Instance().SetInt(kFurthestLevelKey, number);
  Analytics::Instance().SetUserProperty("current_level", fmt::format("{}_{}", level.chapter, level.level));
}

std::string SceneOf(LevelId level) {
  if (const int tutorial = DueTutorial(level)) return fmt::format("Restaurant{}_{}", level.chapter, tutorial);
  return ProgressStore::Of(IsEventChapter(level.chapter)).GetGamePlayScene(level.chapter);
}

bool StartLevel(LevelId level) { return StartLevel(LevelDataController::Instance().ReadLevel(level)); }

bool StartLevel(const LevelData& level) {
  ForgetLastWin();
  if (EnergyController::IsOutOfEnergy()) {
    EnergyController::OpenBuyEnergyPanel();
    return false;
  }
  const LevelId id{level.chapter, level.id};
  const bool givesPuddings = id == kPuddingTutorial && DueTutorial(id) != 0;
  // Nothing is spent on a kitchen that is not there.
  if (!SceneController::Instance().StartLevel({level, SceneOf(id)}, true)) return false;
  DataController& data = DataController::Instance();
  if (givesPuddings) {
    data.AddItem(ItemType::Pudding, kFreePuddings);
    data.ClaimFree(ItemType::Pudding);
  }
  if (!data.IsUnlimitedEnergy()) data.AddEnergy(-1);
  for (const int booster : LevelDataController::Instance().items) data.UseItem(booster, 1);
  data.SaveData(true);
  return true;
}

}  // namespace dravola
