#include "autoplay/auto_player.h"
#include "driver/progress.h"
#include "frame_times.h"
#include "game/dining/customers/customer_factory.h"
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/kitchen/kitchen.h"
#include "game/kitchen/machines/machine.h"

namespace dravola {
namespace {

// A fully upgraded kitchen with every dish unlocked, and a queue of customers with three orders each.
void EnterRushHour(Driver& driver, int chapter, int seconds) {
  UpgradeRestaurant(chapter, 3);
  EnterLevel({chapter, 1});
  LevelData& level = *LevelDataController::Instance().currentLevel;
  level.id = 99;
  level.limitType.fill(static_cast<int>(LimitKind::Seconds));
  level.limit.fill(seconds);
  level.conditionType.fill(static_cast<int>(ConditionKind::None));
  level.customerIntervals.fill(1);
  level.waves.assign(LevelData::kStages, "123_321_213_132_231_312");
  driver.Step();
}

// Whole levels, from loading the scene to the end panel, with the automatic player's thinking included.
void LevelSpeed(benchmark::State& state) {
  BareGame game;
  Driver& driver = game.driver;
  double played = 0;
  double milliseconds = 0;
  for ([[maybe_unused]] auto iteration : state) {
    milliseconds += MillisecondsOf([&] {
      EnterRushHour(driver, static_cast<int>(state.range()), 120);
      AutoPlayer player(driver, kSkilledPlayer);
      player.PlayLevel();
      played += player.Seconds();
    });
  }
  state.counters["times_real_time"] = played * 1000 / milliseconds;
  state.counters["at_least"] = 300;
}
BENCHMARK(LevelSpeed)->Arg(1)->Arg(2)->Arg(12)->Iterations(5)->Unit(benchmark::kMillisecond);

// Every seat taken and every machine running.
void BusyKitchenFrame(benchmark::State& state) {
  BareGame game;
  Driver& driver = game.driver;
  EnterRushHour(driver, static_cast<int>(state.range()), 3600);
  const std::vector<Machine*> machines = FindOnStage<Kitchen>()->Machines();
  const auto keepBusy = [&machines] {
    for (CustomerController* customer : CustomerFactory::Instance().ActiveCustomers()) customer->ResetStatusCustomer();
    for (Machine* machine : machines) {
      if (machine->State() == MachineStates::Completed && !machine->ServeFood()) machine->TossFood();
      machine->FillIngredent();
    }
  };
  driver.WaitUntil([&] { return keepBusy(), false; }, 20);
  if (CustomerFactory::Instance().FreeSeatCount() > 0) state.SkipWithError("a seat is still free");
  MeasureFrames(state, driver, keepBusy);
}
// Every restaurant: the busiest is the one that counts.
BENCHMARK(BusyKitchenFrame)->DenseRange(1, kRestaurants)->Iterations(3000);

}  // namespace
}  // namespace dravola
