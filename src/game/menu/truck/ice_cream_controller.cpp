/*
 * Places the truck on the map as a button and, while it is active, advances its clock. Update
 * takes off the time passed, then shows the bubble if a batch is ready and swaps the picture if
 * the level has changed. Idle runs beside it as an endless routine that moves the truck's body. An
 * inactive truck skips all of Update, so InitIceCreamTruck must be called again after an unlock.
 */
#include "game/menu/truck/ice_cream_controller.h"

#include "game/foundation/catalogue/item_type.h"
#include "game/guidance/hints/hint_ids.h"
#include "game/guidance/hints/menu_hints.h"
#include "game/menu/truck/ice_cream_panel_controller.h"
#include "game/menu/truck/ice_cream_truck.h"
#include "game/ui/npc_calendar_controller.h"
#include "game/wallet/reward.h"

namespace dravola {

IceCreamController::IceCreamController()
    : iceCreamCar(Add<Button>("truck", Vec2{}, OnBtnIceCreamCarClick)),
      body(iceCreamCar.Face().Add<Image>()),
      notification(iceCreamCar.AddAt<Image>({125, -225}, "ui/bubble", Vec2(112))) {
  body.Add<Image>().Add<NpcCalendarController>("christmas/vendor_costume");
  iceCreamCar.tapArea = Rect{{-150, -250}, {150, 10}};
  notification.AddAt<Image>({0, -2}, RewardPicture(ItemType::IceCream), Vec2(80));
  notification.AddAt<Image>({46, -46}, "ui/alert", Vec2(46));
  Bob(notification, 8, 1.2f);
  InitIceCreamTruck();
}

void IceCreamController::InitIceCreamTruck() {
  iceCreamCar.SetActive(ice_cream_truck::IsUnlocked());
  iceCreamCar.Run(Idle(), "idle");
  Update();
}

void IceCreamController::OnBtnIceCreamCarClick() { ShowPopup<IceCreamPanelController>(); }

bool IceCreamController::ShowHintIfDue() {
  if (!TakeHint(hint_id::kTruck)) return false;
  InitIceCreamTruck();
  // Overrides the unlock test just made in InitIceCreamTruck: the truck is shown for its
  // introduction whatever that test said.
  iceCreamCar.SetActive(true);
  PopIn(iceCreamCar.Face());
  IceCreamTruckTutorial::Spawn(iceCreamCar);
  return true;
}

void IceCreamController::Update() {
  if (!iceCreamCar.IsActiveSelf()) return;
  ice_cream_truck::CountDown();
  notification.SetActive(ice_cream_truck::CurrentState() == ice_cream_truck::State::Ready);
  const int level = ice_cream_truck::Level();
  // The exchange stores the new level and compares the old one, so the picture is set only on a
  // change. The initial -1 matches no level, which makes the first pass set it.
  if (std::exchange(shownLevel, level) != level) body.SetPicture(ice_cream_truck::PictureAt(level));
}

// Every few seconds the vendor rocks the truck on its springs, or makes it hop.
Routine IceCreamController::Idle() {
  for (;;) {
    co_await RealSeconds(Flourish().Between(4, 7));
    if (Flourish().Range(0, 2) == 0) {
      // The factor 1 - t shrinks the swing from 3 to 0, so the truck ends upright; halfway
      // through, it is at most 1.5.
      body.Animate(1.2f, ease::Linear, [this](float t) { body.rotation = 3 * ease::Wave(t * 3) * (1 - t); }).Real();
    } else {
      body.Animate(0.35f, ease::Arch, [this](float t) { body.position.y = -16 * t; }).Real();
      BurstSparkles(iceCreamCar, {0, -200}, 6);
    }
  }
}

}  // namespace dravola
