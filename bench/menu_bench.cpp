#include "driver/progress.h"
#include "frame_times.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/scenes/scene_names.h"
#include "game/menu/main_menu_controller.h"

namespace dravola {
namespace {

// The menu of a finished game, with the level map of a 40-level restaurant open.
void MenuFrame(benchmark::State& state) {
  constexpr int kLongRestaurant = 3;
  BareGame game;
  Driver& driver = game.driver;
  FinishGame();
  SeeMenuHints();
  DataController::Instance().currentChapter = kLongRestaurant;
  Scenes::Instance().Load(scene::kMainMenu);
  driver.Wait(2);
  MainMenuController::Instance().OpenDetailPanel(DetailTab::Levels);
  driver.Wait(2);
  MeasureFrames(state, driver);
}
BENCHMARK(MenuFrame)->Iterations(3600);

}  // namespace
}  // namespace dravola
