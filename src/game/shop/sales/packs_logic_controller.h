// The sale pack's button in the menu, and the rules by which the menu opens a sale or the starter pack by itself.
#pragma once

#include "game/shop/sales/sale_chain.h"
#include "game/shop/sales/sale_panel.h"
#include "game/ui/side_button.h"

namespace dravola {

class PackPanelController : public SalePanel {
 public:
  explicit PackPanelController(SalePack pack);
};

class PacksLogicController : public Node {
 public:
  // Chooses the pack for this visit to the menu.
  PacksLogicController();

  void OnClickOpenPackPanel() const;
  // Both the starter pack and a sale are due.
  static bool CanOpenPackPanel();
  // Opens the one that is due, if any. The starter pack has the first turn.
  void CheckAndOpenPackPanel() const;

 private:
  std::optional<SalePack> activePack;
};

}  // namespace dravola
