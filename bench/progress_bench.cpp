#include "driver/progress.h"
#include "frame_times.h"
#include "game/foundation/scenes/scene_names.h"

namespace dravola {
namespace {

double MedianFrame(bool isFinished, bool isMenu) {
  BareGame game;
  if (isFinished) {
    FinishGame();
    // The same kitchen for both: what is measured is the weight of the record.
    UpgradeRestaurant(1, 1);
  }
  WinUpTo({1, 1});
  SeeMenuHints();
  if (isMenu) {
    Scenes::Instance().Load(scene::kMainMenu);
  } else {
    EnterLevel({1, 1});
  }
  game.driver.Wait(10);

  DrawList list;
  std::vector<double> times(600);
  for (double& time : times) time = TimeFrame(game.driver, list);
  return Percentile(times, 50);
}

// A long record must not slow the game down.
void FinishedGameAgainstNew(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    state.counters["kitchen_times"] = MedianFrame(true, false) / MedianFrame(false, false);
    state.counters["menu_times"] = MedianFrame(true, true) / MedianFrame(false, true);
    state.counters["budget_times"] = 1.2;
  }
}
BENCHMARK(FinishedGameAgainstNew)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace dravola
