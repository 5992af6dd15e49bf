// The ends of an event restaurant's level. Both show the block of five levels that it belongs to.
#pragma once

#include "game/level/panels/lose_panel_controller.h"

namespace dravola {

// It records the win in the event store. There is no gold to collect.
class EventWinPanelController : public Popup {
 public:
  explicit EventWinPanelController(const LevelData& level);

  void OnClickContinues();
  void OnHide() override { OnClickContinues(); }

 private:
  bool isOnClickContinue = false;
};

class EventLosePanel : public LosePanelController {
 public:
  explicit EventLosePanel(const LevelData& level);

 private:
  void Replay() override;
};

}  // namespace dravola
