// The pass's button in the menu. It introduces the pass, and ends the season when its time is over.
#pragma once

#include "game/ui/side_button.h"

namespace dravola {

// The season's time left on the button: " 01d 02h", then " 02h 03m", then " 03m 04s". While the button introduces the
// pass, the two are not set apart: " 01d02h".
Text SeasonClock(int seconds);
Text IntroductionClock(int seconds);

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
