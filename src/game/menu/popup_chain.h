// The menu shows one pop-up at a time. Each of these lists is an order of precedence: the first entry that is due
// shows, and the rest wait. A pop-up that lets the chain go on calls MenuHost::ContinuePopupChain when it closes.
// A list makes its choice only once no pop-up is up (WhenNoPopupIsUp), so what is due opens after what is showing.
#pragma once

#include "game/foundation/catalogue/level_id.h"

namespace dravola {

class MainMenuController;

// After a win has been collected.
void ShowNextPopup(MainMenuController& menu, LevelId won);

// On the first visit of a run, or of a zone.
void ShowWelcomePopup(MainMenuController& menu);

// The Christmas panel that opened by itself has gone: the chain goes on after a win; else what a stopped game's reward
// led to comes, or the daily reward may open.
void ContinueAfterChristmasGreeting(MainMenuController& menu);

// Takes the chain's place after most wins. False when no pack is on sale.
bool OfferSalePack();

}  // namespace dravola
