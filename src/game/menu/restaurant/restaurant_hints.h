// Decides which hint is due over a restaurant's panel. It looks only while the panel is on top and no other hint is
// about, so they come one at a time, and none is used up unseen.
#pragma once

#include "engine/scene/node.h"

namespace dravola {

class DetailPanelController;

class RestaurantHints : public Node {
 public:
  explicit RestaurantHints(DetailPanelController& panel);

 private:
  void Update() override;
  void OnTabOpened();

  // Each answers whether it has shown.
  bool ShowKeyBoxHint();
  bool ShowReplayHint();
  bool ShowUpgradeTabHint();
  bool ShowBoosterHint();
  bool ShowMachineHint();

  DetailPanelController& panel;
  bool isKeyBoxFilled = false;
  // The machines that this opening of their tab has yet to upgrade for the player.
  std::vector<int> giftedMachines;
};

}  // namespace dravola
