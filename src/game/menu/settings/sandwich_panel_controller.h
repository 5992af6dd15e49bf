// The menu's top corners: the player's picture on the left, and on the right a button that folds down a tray with
// the daily reward, the achievements and the settings. Red dots lead to whatever waits inside.
#pragma once

#include "game/ui/button.h"

namespace dravola {

class SandwichPanelController : public Node {
 public:
  SandwichPanelController();

  void OnHideAchivementNotification(bool active);

 private:
  void Update() override;
  void AddAvatar();
  // Answers the entry's dot.
  Node& AddEntry(std::string name, std::string_view icon, Text caption, std::function<void()> action);
  void DisplaySanwichNotify();

  void OnClickSandwichBtn();
  void OnClickDailyRewardBtn();
  void OnClickAchivementBtn();
  void OnClickSettingBtn();
  bool AcceptTap(double gap);

  Node& corner;
  Node& tray;
  int entries = 0;
  Node* sandwichNoti = nullptr;
  Node* achievementNoti = nullptr;
  Node* settingNoti = nullptr;
  Node* dailyNoti = nullptr;
  Node* loginGift = nullptr;
  double clickTimeStamp = -1;
  bool isSandwichOpen = false;
};

}  // namespace dravola
