// The end of a lost level: what went wrong, another go, and the way to the upgrades.
#pragma once

#include "game/foundation/catalogue/level_data.h"
#include "game/ui/popup.h"

namespace dravola {

class LosePanelController : public Popup {
 public:
  LosePanelController(const LevelData& level, int gain, bool isConditionViolate);

  void OnClickReplay();
  void OnClickUpgrade();
  void OnHide() override { OnClickUpgrade(); }

 protected:
  // The board and its two buttons, for a panel that shows something else on it.
  LosePanelController(const LevelData& level, std::string name, UIType type, Vec2 size, Text menuCaption,
                      std::string namePlace);

  // The player can pay for the replay, which has yet to be paid for. It ends in `Leave`.
  virtual void Replay();
  // Keeps both buttons shut while the game is on its way out, and opens them again when a way out has failed.
  void Leave(bool isOnItsWay) { isLeaving = isOnItsWay; }

  // The level that was lost, as it was played.
  const LevelData level;

 private:
  void ShowProgress(int gain, float y);

  std::string namePlace;  // of the interstitial on the way to the menu
  bool showsHarvest = false;
  bool isLeaving = false;
};

}  // namespace dravola
