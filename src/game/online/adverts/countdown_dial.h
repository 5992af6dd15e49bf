// The round countdown of a rewarded advert, in real time.
#pragma once

#include "engine/draw/image.h"

namespace dravola {

class CountdownDial : public Image {
 public:
  CountdownDial() : Image("ui/round_orange", Vec2(136)) {}

  Routine CountDown(int seconds);
};

}  // namespace dravola
