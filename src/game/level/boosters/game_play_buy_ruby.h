// The small ruby shop that opens over a level when a price cannot be paid.
#pragma once

#include "game/ui/popup.h"

namespace dravola {

class GamePlayBuyRuby : public Popup {
 public:
  static void Open();

  GamePlayBuyRuby();
};

// Shows the player's rubies above a panel that asks for some. A tap on them opens the shop.
void AddRubyBalance(Node& panel);

}  // namespace dravola
