// A machine or an ingredient on an upgrade tab: a mystery box until it is unlocked, then its picture and level.
#pragma once

#include "game/menu/upgrades/upgrade_kind.h"
#include "game/ui/button.h"

namespace dravola {

class UpgradeTile : public Button {
 public:
  static constexpr Vec2 kSize{256, 210};

  UpgradeTile(const UpgradeKind& kind, int id, std::function<void(UpgradeTile&)> onSelect);

  // Shows what the record says. The first time that it is seen unlocked, its box opens.
  void Init();
  // The tile's tap.
  void OnSelect();
  void OnLostFocus();

  bool IsRecommended() const { return recommendTag.IsActiveSelf(); }

  const int id;

 private:
  void Start() override { Init(); }
  Routine OpenBox();
  void ShowContents(bool shown);
  std::string BoxOpenKey() const;

  const UpgradeKind& kind;
  std::function<void(UpgradeTile&)> onSelect;
  Image& card;
  Image& picture;
  Node& levels;
  Image& mysteryBox;
  Node& recommendTag;
};

}  // namespace dravola
