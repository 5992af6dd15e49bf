/*
 * Adds the wallet and, when the player's data signals unclaimed rewards, has the reward panel pay
 * what was left over.
 */
#include "game/wallet/wallet.h"

#include "app/game.h"
#include "app/wiring/wiring.h"
#include "game/foundation/player/data_controller.h"
#include "game/wallet/reward_panel_controller.h"

namespace dravola {

void WireWallet(Game& game) {
  Wallet& wallet = game.stage.Services().Add<Wallet>();
  DataController::Instance().unclaimedRewardsDue.Connect(wallet, [] { RewardPanelController::PayLeftOver(); });
}

}  // namespace dravola
