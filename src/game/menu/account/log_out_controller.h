// The notice with which the menu confirms that the player has signed in or out.
#pragma once

#include "game/ui/popup.h"

namespace dravola {

class LogOutController : public Popup {
 public:
  // The account has changed since the menu last looked.
  static bool IsDue();
  // Opens it when it is due, and answers whether it did.
  static bool ShowIfDue();

  explicit LogOutController(bool signedIn);
};

}  // namespace dravola
