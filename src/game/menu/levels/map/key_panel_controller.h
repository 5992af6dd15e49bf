// Tells the player who taps a key box too early how many keys it still needs.
#pragma once

#include "game/ui/popup.h"

namespace dravola {

class KeyPanelController : public Popup {
 public:
  // `onContinue` leads to the first level whose key is missing.
  KeyPanelController(int totalKeys, int totalLevels, std::function<void()> onContinue);
};

}  // namespace dravola
