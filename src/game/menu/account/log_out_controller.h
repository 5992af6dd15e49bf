// The notice with which the menu confirms that the player has signed in or out.
#pragma once

#include "game/ui/popup.h"

namespace dravola {

class LogOutController : public Popup {
 public:
  // Opens it when the account has changed since the menu last looked, and answers whether it did.
  static bool ShowIfDue();

  explicit LogOutController(bool signedIn);
};

}  // namespace dravola
