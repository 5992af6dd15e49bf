// Tells the player, at most once in a run, that a newer version has been published.
#pragma once

#include "game/ui/popup.h"

namespace dravola {

class UpdateVersionPanel : public Popup {
 public:
  static void ShowIfDue();

  // An obligatory update has no close button, though the back key still closes it.
  explicit UpdateVersionPanel(bool obligatory);
};

}  // namespace dravola
