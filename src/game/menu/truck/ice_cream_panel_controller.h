// The truck's counter: the stock, the wait for the next batch, its claim, and the way to the upgrade. On the first
// visit two hints walk the player through both.
#pragma once

#include "game/ui/popup.h"
#include "game/ui/progress_bar.h"

namespace dravola {

class IceCreamPanelController : public Popup {
 public:
  IceCreamPanelController();

 private:
  void Start() override;
  void Update() override;
  void OnBtnClaimClick();
  void ShowHint(Button& control, Text sentence, const char* event);

  Image& truck;
  ProgressBar& stock;
  Label& txtClaim;
  Label& status;
  Node& clock;
  TextButton& upgradeBtn;
  TextButton& claimBtn;
  // The first batch is a welcome present, whatever the clock says.
  bool isHintingClaim = false;
  bool hasClaimed = false;
};

}  // namespace dravola
