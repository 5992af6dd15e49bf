// The menu shows one pop-up at a time. Each of these lists is an order of precedence: the first entry that is due
// shows, and the rest wait. A pop-up that lets the chain go on calls MenuHost::ContinuePopupChain when it closes.
#pragma once

#include "game/foundation/catalogue/level_id.h"

namespace dravola {

class MainMenuController;

// After a win has been collected.
void ShowNextPopup(MainMenuController& menu, LevelId won);

// On the first visit of a run, or of a zone.
void ShowWelcomePopup();

// Takes the chain's place after most wins. False when no pack is on sale.
bool OfferSalePack();

}  // namespace dravola
