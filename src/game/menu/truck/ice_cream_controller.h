// The ice-cream truck as it stands on the map, on its wheels. It keeps the truck's clock running, and is not there
// until the ice-cream booster is unlocked.
#pragma once

#include "game/ui/button.h"

namespace dravola {

class IceCreamController : public Node {
 public:
  IceCreamController();

  // Looks again at whether it is unlocked.
  void InitIceCreamTruck();
  static void OnBtnIceCreamCarClick();
  // Introduces the truck, once. On true, the caller brings it into view.
  bool ShowHintIfDue();

 private:
  void Update() override;
  Routine Idle();

  Button& iceCreamCar;
  Image& body;
  Node& notification;
  int shownLevel = -1;
};

}  // namespace dravola
