// Tells how many keys a locked restaurant wants, or that it is not built yet.
#pragma once

#include "game/ui/popup.h"

namespace dravola {

class RestaurantUnlockPanel : public Popup {
 public:
  explicit RestaurantUnlockPanel(int chapter);

  void OnClickFind();
};

}  // namespace dravola
