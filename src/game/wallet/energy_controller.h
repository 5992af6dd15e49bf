// The energy counter of the balance bar: the points and the time to the next, or what is left of unlimited energy.
// Energy comes back only while one is on the stage; it catches up when it appears.
#pragma once

#include "engine/draw/image.h"
#include "engine/text/label.h"

namespace dravola {

class EnergyController : public Node {
 public:
  // No points and no unlimited energy: a level cannot be started.
  static bool IsOutOfEnergy();
  static void OpenBuyEnergyPanel();

  // Centred on a plate of `size`.
  explicit EnergyController(Vec2 size);

 private:
  void OnEnable() override { Update(); }
  void Update() override;

  Image& energyIcon;
  Label& energyCount;
  Label& timeCountDown;
};

}  // namespace dravola
