// A short message from the chef, for the menu, a level and the shop alike.
#pragma once

#include "game/ui/popup.h"

namespace dravola {

class ItemMessagePanel : public Popup {
 public:
  static ItemMessagePanel& Show(Text message, std::string_view picture = "chef/portrait");

  ItemMessagePanel(Text message, std::string_view picture);
};

}  // namespace dravola
