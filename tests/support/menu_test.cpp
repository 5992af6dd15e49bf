#include "support/menu_test.h"

#include "engine/scene/stage.h"
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/scenes/scene_names.h"
#include "game/menu/main_menu_controller.h"
#include "game/menu/menu_arrival.h"

namespace dravola {
namespace {

void LoadMenu(Driver& game) {
  Scenes::Instance().Load(scene::kMainMenu);
  game.Step();
}

}  // namespace

void MenuTest::LaunchMenu(LevelId reached) {
  PreparePlayer(reached);
  EnterMenu();
}

void MenuTest::PreparePlayer(LevelId reached) {
  LaunchEmpty();
  WinUpTo(reached);
  SeeMenuHints();
}

void MenuTest::EnterMenu() {
  LoadMenu(*game);
  FindOnStage<MenuArrival>()->Destroy();
  MainMenuController::Instance().isRewarding = false;
  game->Step();
}

void MenuTest::Arrive() {
  LoadMenu(*game);
  game->WaitUntil([] { return !MainMenuController::Instance().isRewarding; });
  game->Wait(0.4);
}

void MenuTest::ArriveWithWin(LevelId won, int gold) {
  // As a level would, this leaves the last visit first.
  Scenes::Instance().Load("Empty");
  game->Step();
  LevelDataController& levels = LevelDataController::Instance();
  DataController::Instance().currentChapter = won.chapter;
  levels.LoadLevel(won.chapter, won.level);
  levels.lastestPassedLevel = levels.currentLevel;
  levels.collectedGold = gold;
  DataController::Instance().GetGameData().pendingWin =
      PendingWin{won.chapter, won.level, gold, levels.currentLevel->GetRewardExperience()};
  Arrive();
}

}  // namespace dravola
