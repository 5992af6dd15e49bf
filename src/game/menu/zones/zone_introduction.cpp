/*
 * Decides whether a zone's greeting is due and, if so, shows a popup that closes itself after
 * kShowSeconds.
 */
#include "game/menu/zones/zone_introduction.h"

#include "game/guidance/hints/hint_ids.h"
#include "game/menu/zones/zones.h"

namespace dravola {
namespace {

// Zones count from 0, so this is the second one.
constexpr int kIntroducedZone = 1;
constexpr float kShowSeconds = 1.8f;

}  // namespace

void ZoneIntroduction::ShowIfDue(int zone) {
  // The zone is tested first, so that visiting another one does not take the hint.
  if (zone == kIntroducedZone && TakeHint(hint_id::kSecondZone)) ShowPopup<ZoneIntroduction>(zone);
}

ZoneIntroduction::ZoneIntroduction(int zone) : Popup("zone_introduction", UIType::none) {
  // Over whatever else greets the player.
  SetDepth(theme::kPopupDepth + 1);
  AddRays(Body(), {0, -30}, 1300);
  Bob(Body().AddAt<Image>({0, -30}, zones::IslandOf(zone)));
  Body()
      .AddAt<Image>({0, 330}, "ui/ribbon", Vec2{1200, 150})
      .AddAt<Label>({0, -8}, Tr("zone_welcome", zones::NameOf(zone)), theme::kTitle.Sized(58), Vec2{960, 84});
  BurstConfetti(Body(), {0, -200});
  After(kShowSeconds, [this] { Close(); });
}

}  // namespace dravola
