// What the signpost at the end of a map says: that the next zone is open, or how many keys it still wants.
#pragma once

#include "game/ui/popup.h"

namespace dravola {

class ZoneUnlockPanelController : public Popup {
 public:
  explicit ZoneUnlockPanelController(int fromZone);

 private:
  ZoneUnlockPanelController(int zone, bool isOpen);
};

}  // namespace dravola
