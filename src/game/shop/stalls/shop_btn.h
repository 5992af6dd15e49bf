// The menu's way into the shop. It also opens the shop for whoever asks the wallet for more.
#pragma once

#include "game/ui/side_button.h"

namespace dravola {

class ShopBtn : public SideButton {
 public:
  ShopBtn();
};

}  // namespace dravola
