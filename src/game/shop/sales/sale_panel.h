// A panel that sells one product at a cut price for a time: the sale packs and the starter pack.
#pragma once

#include "game/shop/offer_panel.h"

namespace dravola {

// "5h 3m 9s", or "3m 9s" in the last hour.
Text SaleTimeText(int seconds);
// The panels' line: "Sale time left: 5h 3m 9s" for a sale pack, "Sale time left:5h 3m 9" for the starter pack.
Text SaleCountdownText(int seconds);
Text StarterCountdownText(int seconds);

class SalePanel : public OfferPanel {
 protected:
  struct Terms {
    std::string packId;
    std::string oldPackId;  // whose price is struck through
    double end;             // a UTC stamp
    Text (*countdown)(int seconds) = SaleCountdownText;
  };

  // A purchase closes it through OnHide.
  SalePanel(std::string name, UIType type, Text title, const OfferLook& look, const Terms& terms);

 private:
  void Update() override;

  double end;
  Text (*countdown)(int seconds);
  Image& clock;
  Label& countDownText;
};

}  // namespace dravola
