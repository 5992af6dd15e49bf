// The piggy bank's panel: how full it is, how long is left, and the button that buys and breaks it.
#pragma once

#include "game/ui/popup.h"

namespace dravola {

class PiggyBankPanelController : public Popup {
 public:
  // One that was forced open does not let the menu's pop-ups go on when it closes.
  explicit PiggyBankPanelController(bool forceOpen);

  void OnHide() override;

  Node& Bar() const { return *storageProgress; }

 private:
  void AddGauge();
  // The purchase has been granted by now; this only shows it.
  Routine ShowBreak();

  bool forceOpen;
  int level;
  int rubies;
  float fill;
  Node* storageProgress = nullptr;
  bool isBreaking = false;
};

}  // namespace dravola
