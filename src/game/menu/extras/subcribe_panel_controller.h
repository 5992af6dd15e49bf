// Leads to the newsletter's page, once the player has agreed to receive it.
#pragma once

#include "game/ui/popup.h"

namespace dravola {

class SubcribePanelController : public Popup {
 public:
  SubcribePanelController();
};

}  // namespace dravola
