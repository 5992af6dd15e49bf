// Where the base of a dish comes from when it needs no cooking: a bun, a tortilla, a scoop of rice.
#pragma once

#include "game/kitchen/machines/machine.h"

namespace dravola {

// A tap puts one on the first free plate.
class BunMachine : public Machine {
 public:
  using Machine::Machine;

  void OnSelect() override;
  void OnPress(Vec2 canvasPoint) override;
  void OnRelease() override { look.tint = kWhite; }
  bool ServeFood() override;

 private:
  void Connect(const StationEntry& entry) override;
};

// Keeps a plate stocked for each upgrade level, by itself.
class BurgerBunHolder : public Machine {
 public:
  using Machine::Machine;

 private:
  void Connect(const StationEntry& entry) override;
  void Start() override { Run(KeepStocked()); }
  Routine KeepStocked();
  Routine Deliver(ServePlateController* plate);
};

}  // namespace dravola
