/*
 * Registers the gold pass and adds the Christmas offer to the stage's services.
 */
#include "app/game.h"
#include "app/wiring/wiring.h"
#include "game/events/christmas/christmas_offer.h"
#include "game/events/pass/gold_pass_panel_controller.h"

namespace dravola {

void WireEvents(Game& game) {
  RegisterGoldPass();
  game.stage.Services().Add<ChristmasOffer>();
}

}  // namespace dravola
