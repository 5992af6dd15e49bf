// The peel on which a pizza is put together. A tap slides it into its oven.
#pragma once

#include "game/kitchen/plates/serve_plate_controller.h"

namespace dravola {

class PizzaMachine;

class PizzaPlate : public ServePlateController {
 public:
  // Two taps this close throw away a pizza that the oven refuses.
  static constexpr float kDoubleTapSeconds = 0.25f;

  using ServePlateController::ServePlateController;

  void OnSelect() override;
  PizzaMachine& Oven() const { return *pizzaMachine; }

 private:
  void Connect(const StationEntry& entry) override;

  PizzaMachine* pizzaMachine = nullptr;
  double clickTimeStamp = -kDoubleTapSeconds;
};

}  // namespace dravola
