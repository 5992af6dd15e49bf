// The little clock beside a machine. It has a face for cooking, one for food that waits, and one that warns.
#pragma once

#include "engine/draw/image.h"

namespace dravola {

class MachineClockController : public Node {
 public:
  enum class Face { None, Work, Wait, Warning };

  explicit MachineClockController(std::string name);

  // The fill grows from 0 to 1, both while cooking (`isDazozod`) and while the food waits.
  void SetFillAmount(float fillAmount, bool isDazozod);
  void HideClock() { ShowClock(Face::None); }

  Face CurrentActiveClock() const { return currentActiveClock; }

 private:
  void ShowClock(Face face);

  Image& dial;
  Image& fill;
  Image& hand;
  Image& emblem;
  Face currentActiveClock = Face::None;
};

}  // namespace dravola
