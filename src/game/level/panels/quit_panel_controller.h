// Asks whether to close the game.
#pragma once

#include "game/ui/popup.h"

namespace dravola {

class QuitPanelController : public Popup {
 public:
  QuitPanelController();

  void OnClickQuit();
};

}  // namespace dravola
