// Invites a player who is not quite happy to write to support.
#pragma once

#include "game/ui/popup.h"

namespace dravola {

class FeedbackController : public Popup {
 public:
  static void Spawn() { ShowPopup<FeedbackController>(); }

  FeedbackController();

 private:
  void OnClickSendEmail();
};

}  // namespace dravola
