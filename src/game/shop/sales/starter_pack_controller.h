// The one-time offer to new players: a window at 80 % off, and for those who have spent nothing a second at 90 %.
#pragma once

#include "game/foundation/catalogue/level_id.h"
#include "game/shop/sales/sale_panel.h"
#include "game/ui/side_button.h"

namespace dravola {

// Its button in the menu.
class StarterPackController : public Node {
 public:
  static constexpr LevelId kOpeningLevel{1, 7};
  // When its panel was last opened.
  static constexpr char kOpenedKey[] = "starter_pack_timestamp";

  static void RegisterOffers();
  static bool CanDisplayPack();
  static bool ShouldOffer90PercentSale();
  // Opens the first window, and the panel with it, unless that has been done before.
  static void MakeFirstOffer();
  static void OpenPackPanel();

  StarterPackController();

  void CalculateTimeAndDisplay();

 private:
  SideButton& starterPackBtn;
  Label& saleTag;
  double windowEnd = 0;
};

// The first time that it closes, the piggy bank is introduced.
class StarterPackPanelController : public SalePanel {
 public:
  StarterPackPanelController();

  void OnHide() override;
};

}  // namespace dravola
