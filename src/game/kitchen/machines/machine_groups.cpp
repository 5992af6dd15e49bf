/*
 * Treats a row of machines as one station, with the first machine's level deciding how many can be
 * tapped.
 */
#include "game/kitchen/machines/machine_groups.h"

#include "game/kitchen/machines/batch_machine.h"
#include "game/kitchen/station_entry.h"

namespace dravola {

void MultiMachineController::Connect(const StationEntry& entry) {
  machines = entry.Stations<Machine>("machines");
  ShowFirst(machines, machines.front()->CountInUse());
}

bool MultiMachineController::ServeFood() { return std::ranges::any_of(MachinesInReach(), &Machine::ServeFood); }

std::span<Machine* const> MultiMachineController::MachinesInReach() const {
  // At level 2 a row of three gives its first two, and a level above three gives all three. The
  // row must not be empty.
  return std::span(machines).first(std::min<std::size_t>(machines.front()->MachineLevel(), machines.size()));
}

void MultiMisoMachine::Connect(const StationEntry& entry) {
  // Has to run first, because it fills the list whose first pot is asked below how many bowls to
  // show.
  MultiMachineController::Connect(entry);
  for (BatchMachine* pot : entry.Stations<BatchMachine>("machines")) pot->HidePlatesWhileLocked();
  ShowFirst(entry.Stations<Station>("plates"), machines.front()->CountInUse());
}

}  // namespace dravola
