// An upgrade tab of the restaurant's panel: a tile for each entry of the catalogue, and beside them what the next
// level of the selected one brings and costs.
#pragma once

#include "engine/widgets/scroll_view.h"
#include "game/menu/upgrades/upgrade_tile.h"

namespace dravola {

class UpgradeTab : public Node {
 public:
  explicit UpgradeTab(const UpgradeKind& kind);

  // Pays in gold, or offers the ruby top-up.
  void OnClickUpgrade();
  // Raises the selected tile one level, and takes no gold itself.
  void Upgrade();

  const std::vector<UpgradeTile*>& Tiles() const { return tiles; }
  Button& UpgradeBtn() const { return upgradeBtn; }
  // The next tap towards the recommended upgrade, scrolled into view. Null when there is none to be had.
  Node* NextUsefulTap();
  // Where a pointing hand would go: the upgrade button while gold and rubies together could pay for an upgrade
  // of something unlocked, and the origin otherwise.
  Vec2 GetUpgradeBtn() const;

 private:
  void Start() override;
  UpgradeTile* FirstChoice() const;
  void OnSelect(UpgradeTile& tile);
  Routine RefreshDetails();
  void ShowDetails();

  const UpgradeKind& kind;
  ScrollView& scrollRect;
  std::vector<UpgradeTile*> tiles;
  UpgradeTile* current = nullptr;
  Node& side;
  Node& detailPanel;
  TextButton& upgradeBtn;
  Vec2 experienceRow;
  bool isUpgrading = false;
};

class MachineUpgradeController : public UpgradeTab {
 public:
  MachineUpgradeController() : UpgradeTab(UpgradeKind::Machines()) {}
};

class IngredientUpgradeController : public UpgradeTab {
 public:
  IngredientUpgradeController() : UpgradeTab(UpgradeKind::Ingredients()) {}
};

}  // namespace dravola
