// The panel of the current restaurant, with its three tabs: the level map, the machines and the ingredients.
#pragma once

#include "game/ui/popup.h"

namespace dravola {

class NextTapHand;
class LevelSelectorController;
class UpgradeTab;

enum class DetailTab { Levels, Machines, Ingredients };

class DetailPanelController : public Popup {
 public:
  explicit DetailPanelController(DetailTab tab);

  // Makes the tab's page afresh.
  void ShowTab(DetailTab tab);
  DetailTab ShownTab() const { return shownTab; }
  Button& TabButton(DetailTab tab) const;
  // The page that shows; the other is null.
  LevelSelectorController* Levels() const { return levels; }
  UpgradeTab* Upgrades() const { return upgrades; }

  void OnHide() override;

  // Hints switch the idle hand off while they run.
  void SetCanShowHand(bool value);
  // The testers' button: one more star for the selected level.
  void CheatKey();

  // Its page is there. The first is raised when the panel starts, so that whoever opened it can hear it.
  Signal<DetailTab> tabOpened;
  // The last key box has been opened, and the panel is closing.
  Signal<> restaurantCompleted;

 private:
  class TabBtn;

  void Start() override;
  void RefreshNotices();
  Node* NextUsefulTap() const;

  DetailTab shownTab;
  std::vector<TabBtn*> tabs;
  LevelSelectorController* levels = nullptr;
  UpgradeTab* upgrades = nullptr;
  NextTapHand& hand;
};

}  // namespace dravola
