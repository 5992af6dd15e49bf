// The settings: sound and vibration, the account, the language, and the ways to rate the game or reach its makers.
// Testers also get their cheat buttons here.
#pragma once

#include "game/ui/popup.h"

namespace dravola {

class SettingPanelController : public Popup {
 public:
  SettingPanelController();

 private:
  void AddSwitches();
  void AddLinks();
  void AddTestGroup();
  void ShowAccount();
  void UpdateLanguage();

  void OnClickLanguageBtn();
  void OnClickLogOut();
  void OnLogoutApple();
  static void OnClickDelete();
  static void OnClickContactUs();

  // For the pop-ups that take the place of this one.
  template <class Panel>
  void GiveWayTo() {
    Close();
    ShowPopup<Panel>();
  }

  Node& account;
  Image* flag = nullptr;
  Label* textLanguage = nullptr;
};

}  // namespace dravola
