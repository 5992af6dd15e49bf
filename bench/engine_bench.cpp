#include "engine/draw/rig.h"
#include "frame_times.h"
#include "game/ui/motion.h"
#include "game/ui/prize_card.h"

namespace dravola {
namespace {

// More of everything than any one screen shows.
void CrowdedStageFrame(benchmark::State& state) {
  BareGame game;
  Driver& driver = game.driver;
  for (int i = 0; i < 10; ++i) ActiveScene().Add<Rig>("customer", "idle");
  for (int i = 0; i < 60; ++i) Bob(ActiveScene().Add<PrizeCard>("icons/coin", i));
  MeasureFrames(state, driver);
}
BENCHMARK(CrowdedStageFrame)->Iterations(3000);

// The frame in which many keyed tweens start, as a spread of reward cards does: each finds the one it replaces without
// a look at the others, so the frame grows with their number, not its square.
void KeyedTweensStarting(benchmark::State& state) {
  BareGame game;
  std::vector<double> times;
  for ([[maybe_unused]] auto iteration : state) {
    Node& crowd = ActiveScene().Add();
    for (std::int64_t i = 0; i < state.range(0); ++i) Sway(crowd.Add(), 4);
    times.push_back(MillisecondsOf([&] { game.driver.Step(); }));
    crowd.Destroy();
    game.driver.Step();
  }
  state.counters["p99_ms"] = Percentile(times, 99);
  state.counters["us_per_tween"] = 1000 * Percentile(times, 50) / static_cast<double>(state.range(0));
}
BENCHMARK(KeyedTweensStarting)->Arg(1000)->Arg(10000)->Iterations(5);

}  // namespace
}  // namespace dravola
