/*
 * Opens a creative's link and reports the click when the game gets the focus back.
 */
#include "game/online/adverts/house/creative_link.h"

#include "engine/scene/stage.h"
#include "game/online/adverts/house/zarn_ads_controller.h"
#include "platform/device.h"

namespace dravola {

CreativeLink::CreativeLink(AdsElement creative) : adsData(std::move(creative)) {
  Stage::Instance().focusChanged.Connect(*this, [this](bool isBack) {
    // Losing the focus leaves the flag alone, since isBack is tested first. Coming back clears it,
    // so several taps before leaving make one report.
    if (isBack && std::exchange(shouldUpdateAdsStatus, false)) {
      ZarnAdsController::Instance().UpdateAdsCampaign(adsData, CampaignAct::Clicked);
    }
  });
}

void CreativeLink::OnClickAds() {
  shouldUpdateAdsStatus = true;
  Device::Instance().OpenUrl(adsData.targetUrl);
}

}  // namespace dravola
