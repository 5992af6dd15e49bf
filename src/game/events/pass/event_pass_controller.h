// The pass's button in the menu. It introduces the pass, and ends the season when its time is over.
#pragma once

#include "game/ui/side_button.h"

namespace dravola {

class EventPassController : public Node {
 public:
  EventPassController();

  // Points the player at the button, and answers whether it did.
  bool IntroduceIfDue();
  void OnClickOpenPanel();
  void OpenPackPanel();
  void CheckDoneEvent();
  // Shows the dot while a reward can be claimed.
  void CheckNoti();

 private:
  void Update() override;

  SideButton& epBtn;
  Handle<Node> introduction;
};

}  // namespace dravola
