// Tells the player that what they asked for needs a connection: ShowPopup<NoInternetPanel>().
#pragma once

#include "game/ui/popup.h"

namespace dravola {

class NoInternetPanel : public Popup {
 public:
  NoInternetPanel();
};

}  // namespace dravola
