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

}  // namespace
}  // namespace dravola
