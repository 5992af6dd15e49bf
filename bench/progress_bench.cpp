#include "driver/progress.h"
#include "frame_times.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/scenes/scene_names.h"

namespace dravola {
namespace {

constexpr int kFrames = 600;

std::vector<double> Frames(Driver& driver, int count) {
  DrawList list;
  std::vector<double> times(count);
  for (double& time : times) time = TimeFrame(driver, list);
  return times;
}

// The menu shows the record, so each game opens its own.
double MedianMenuFrame(bool isFinished) {
  BareGame game;
  if (isFinished) FinishGame();
  WinUpTo({1, 1});
  SeeMenuHints();
  Scenes::Instance().Load(scene::kMainMenu);
  game.driver.Wait(10);
  return Percentile(Frames(game.driver, kFrames), 50);
}

// One kitchen, played in turns under a new game's record and a finished game's: what is measured is the weight of the
// record, not a difference in customers.
double KitchenFramesAgainstNew() {
  constexpr int kTurns = 20;
  BareGame game;
  GameData& record = DataController::Instance().GetGameData();
  WinUpTo({1, 1});
  SeeMenuHints();
  const GameData fresh = record;
  FinishGame();
  const GameData finished = record;
  record = fresh;
  EnterLevel({1, 1});
  game.driver.Wait(10);

  std::vector<double> freshTimes, finishedTimes;
  for (int turn = 0; turn < kTurns; ++turn) {
    record = fresh;
    std::ranges::copy(Frames(game.driver, kFrames / kTurns), std::back_inserter(freshTimes));
    record = finished;
    std::ranges::copy(Frames(game.driver, kFrames / kTurns), std::back_inserter(finishedTimes));
  }
  return Percentile(finishedTimes, 50) / Percentile(freshTimes, 50);
}

// A long record must not slow the game down.
void FinishedGameAgainstNew(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    state.counters["kitchen_times"] = KitchenFramesAgainstNew();
    state.counters["menu_times"] = MedianMenuFrame(true) / MedianMenuFrame(false);
    state.counters["budget_times"] = 1.2;
  }
}
BENCHMARK(FinishedGameAgainstNew)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace dravola
