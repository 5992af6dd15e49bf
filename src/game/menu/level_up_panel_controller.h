// Celebrates a new player level and pays its rubies. The pop-up chain starts when it has gone.
#pragma once

#include "game/ui/popup.h"

namespace dravola {

class LevelUpPanelController : public Popup {
 public:
  LevelUpPanelController(int level, int rewards);

  void OnClickClaim();
  void OnHide() override { OnClickClaim(); }

 private:
  void Start() override;

  int rewards;
  Node* prize;
};

}  // namespace dravola
