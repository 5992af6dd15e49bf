// Welcomes the player to a zone with its island, for a moment, on the first visit.
#pragma once

#include "game/ui/popup.h"

namespace dravola {

class ZoneIntroduction : public Popup {
 public:
  static void ShowIfDue(int zone);

  explicit ZoneIntroduction(int zone);
};

}  // namespace dravola
