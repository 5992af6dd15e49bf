/*
 * Shows the button while the panel class says the offer stands; a click opens the panel, whose
 * `taken` signal hides the button again.
 */
#include "game/menu/extras/no_ads_btn_controller.h"

#include "game/menu/extras/no_ads_panel_controller.h"

namespace dravola {

NoAdsBtnController::NoAdsBtnController()
    : SideButton("no_ads_offer", "icons/no_ads", Tr("no_ads_title"), [this] { OnClickShowNoAdsPanel(); }) {
  SetActive(NoAdsPanelController::IsOnOffer());
}

void NoAdsBtnController::OnClickShowNoAdsPanel() {
  ShowPopup<NoAdsPanelController>().taken.Connect(*this, [this] { SetActive(false); });
}

}  // namespace dravola
