// A row of identical machines, of which the player's upgrades decide how many there are.
#pragma once

#include <span>

#include "game/kitchen/machines/machine.h"

namespace dravola {

class MultiMachineController : public Station {
 public:
  using Station::Station;

  void OnSelect() override { ServeFood(); }
  // Offers the tap to each machine within reach, until one takes it.
  bool ServeFood();

  // One machine for each upgrade level.
  std::span<Machine* const> MachinesInReach() const;

 protected:
  void Connect(const StationEntry& entry) override;

  std::vector<Machine*> machines;
};

// Its bowls come and go with its pots.
class MultiMisoMachine : public MultiMachineController {
 public:
  using MultiMachineController::MultiMachineController;

 private:
  void Connect(const StationEntry& entry) override;
};

// The body and the tap area that the spouts of a drink machine share.
class MultiWaterMachine : public MultiMachineController {
 public:
  using MultiMachineController::MultiMachineController;
};

}  // namespace dravola
