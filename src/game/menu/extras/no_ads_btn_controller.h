// The menu's button for the no-ads offer. Whether it shows is decided when the menu is built, and it goes once the
// offer is taken.
#pragma once

#include "game/ui/side_button.h"

namespace dravola {

class NoAdsBtnController : public SideButton {
 public:
  NoAdsBtnController();

 private:
  void OnClickShowNoAdsPanel();
};

}  // namespace dravola
