#include "game/wallet/wallet.h"

#include "app/game.h"
#include "app/wiring/wiring.h"

namespace dravola {

void WireWallet(Game& game) { game.stage.Services().Add<Wallet>(); }

}  // namespace dravola
