// Asks a signed-in player whether to delete their account: ShowPopup<ClearAllDataController>(). When the deletion
// succeeds it goes with its scene, as the game starts over from the title screen.
#pragma once

#include "game/ui/popup.h"

namespace dravola {

class ClearAllDataController : public Popup {
 public:
  ClearAllDataController();

 private:
  static void OnClickYes();
};

}  // namespace dravola
