// The Christmas offer's button in the menu, and its panel.
#pragma once

#include "game/ui/popup.h"
#include "game/ui/side_button.h"

namespace dravola {

class ChristmasPanel : public Popup {
 public:
  ChristmasPanel();
};

class ChristmasEventController : public Node {
 public:
  ChristmasEventController();

  void OnClickOpenPanel();

  // The panel is yet to open by itself in this run, or is showing after doing so. What the menu would open next
  // waits until it has gone.
  static bool WillGreet();

  // The panel that opened by itself has gone.
  Signal<> greetingEnded;

 private:
  void Start() override;
  void Greet();
  void OnPanelGone();

  SideButton& eventBtn;
};

}  // namespace dravola
