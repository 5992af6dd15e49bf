/*
 * Waits a moment after the node starts, picks one icon creative at random from ZarnAdsController
 * and builds a tagged, swaying button around its decoded picture. The CreativeLink added beside
 * the button handles the tap, and the display is reported to the controller last. When a step
 * finds nothing to show, nothing is added to the node.
 */
#include "game/online/adverts/house/zarn_ads_icon.h"

#include "engine/scene/stage.h"
#include "game/foundation/player/data_controller.h"
#include "game/online/adverts/house/creative_link.h"
#include "game/online/adverts/house/zarn_ads_controller.h"
#include "game/ui/button.h"
#include "game/ui/motion.h"
#include "platform/media.h"

namespace dravola {
namespace {

constexpr float kDelay = 1.5f;

}  // namespace

void ZarnAdsIcon::Start() {
  After(kDelay, [this] { ShowIcon(); });
}

void ZarnAdsIcon::ShowIcon() {
  const ZarnAdsController& client = ZarnAdsController::Instance();
  const std::vector<AdsElement> icons = client.GetAdsElementWithType({CreativeType::Icon});
  if (icons.empty() || DataController::Instance().GetLevelState(1, 1) == 0) return;
  const AdsElement& icon = Chance().Pick(icons);
  // A file that does not decode ends the method here, before the icon is counted as shown.
  const auto bitmap = Media::Instance().DecodeImage(icon.ReadFile());
  if (!bitmap) return;

  auto& link = Add<CreativeLink>(icon);
  auto& button = Add<PictureButton>("house_advert", "ui/card", Vec2{140, 150}, [&link] { link.OnClickAds(); });
  button.picture.AddAt<Image>({0, -6}, "", Vec2(108)).SetBitmap(bitmap);
  button.picture.AddAt<Image>({-34, -66}, "ui/tag", Vec2{90, 44})
      .AddAt<Label>({-6, 0}, Tr("house_advert_mark"), theme::kCaption.Sized(26), Vec2{60, 36});
  Sway(button.picture, 3);
  PopIn(button);
  client.UpdateAdsCampaign(icon, CampaignAct::Shown);
}

}  // namespace dravola
