#include "game/wallet/energy_clock.h"

#include "game/foundation/player/data_controller.h"

namespace dravola {
namespace {

int SecondsSinceEnergyStamp() { return WholeSecondsBetween(DataController::Instance().EnergyTimeStamp(), UtcStamp()); }

}  // namespace

int CalculateGainEnergy() {
  return std::clamp(SecondsSinceEnergyStamp() / ENERGY_REPLENISH_TIME, 0, DataController::MaxEnergy());
}

int CalculateTimePassUnlimitedEnergy() {
  return std::max(WholeSecondsBetween(DataController::Instance().UnlimitedEnergyTimeStamp(), UtcStamp()), 0);
}

int SecondsToNextEnergy() { return std::max(Saturate(double{ENERGY_REPLENISH_TIME} - SecondsSinceEnergyStamp()), 0); }

void ReplenishEnergy() {
  DataController& data = DataController::Instance();
  // A clock that was set back would otherwise hold the next point up for as long as it was set back.
  if (SecondsSinceEnergyStamp() < -ENERGY_REPLENISH_TIME) data.SetEnergyTimeStamp(UtcStamp());

  const int gain = CalculateGainEnergy();
  if (gain == 0) return;
  data.SetEnergyTimeStamp(data.EnergyTimeStamp() + static_cast<double>(gain) * ENERGY_REPLENISH_TIME);
  data.AddEnergy(gain);
}

void CountDownUnlimitedEnergy() {
  DataController& data = DataController::Instance();
  if (data.UnlimitedEnergyDuration() == 0) return;
  const int passed = CalculateTimePassUnlimitedEnergy();
  data.SetUnlimitedEnergyDuration(data.UnlimitedEnergyDuration() - passed);
  // The part of a second that is left over counts next time.
  data.SetUnlimitedEnergyTimeStamp(std::min(data.UnlimitedEnergyTimeStamp() + passed, UtcStamp()));
}

}  // namespace dravola
