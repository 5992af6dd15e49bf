// Freezes the level. The player may switch boosters on for the rest of it, or leave it.
#pragma once

#include "game/foundation/catalogue/level_data.h"
#include "game/ui/popup.h"

namespace dravola {

class PausePanelController : public Popup {
 public:
  // The figures say how the goal and the limit stand.
  PausePanelController(const LevelData& level, Text goalFigure, Text limitFigure);

  void AddItem(int itemId) { activeItems.push_back(itemId); }
  void RemoveItem(int itemId) { std::erase(activeItems, itemId); }

  void OnClickContinue();
  void OnClickExit();
  void OnClickQuitPopup1();
  // Leaves, at the cost of a life in the orange harvest.
  void OnClickQuit();
  // On any of its pages, the back key continues the level.
  void OnHide() override { OnClickContinue(); }

 private:
  void OnEnable() override;
  void AddBoosters();
  // Turns to a page that asks whether the player really wants to leave.
  void Warn(std::string_view picture, Text warning, std::function<void()> onConfirm);
  // `costsLife`: a life of the orange harvest.
  void LeaveLevel(bool costsLife);

  const LevelData& level;
  Node& page;
  TextButton& exitBtn;
  TextButton& continueBtn;
  // Ticked in this pause.
  std::vector<int> activeItems;
  bool isLeaving = false;
};

}  // namespace dravola
