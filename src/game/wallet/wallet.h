// What the balances and their pop-ups ask of the rest of the game. A scene that can answer connects to these for as
// long as it lives.
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/service.h"

namespace dravola {

class Wallet : public Service<Wallet> {
 public:
  // The player wants more: a tap on a "+", or a price that the balance cannot pay.
  Signal<> goldWanted;
  Signal<> rubiesWanted;
  // A tap on a booster that is out of stock.
  Signal<> boostersWanted;

  // The reward pop-up has paid, begun to close and called its caller back.
  Signal<> rewardClaimed;
};

}  // namespace dravola
