/*
 * Answers the level's iceCreamWanted signal by spending one ice cream and flying its picture to
 * the customer. The stock is taken and the use logged before the flight begins, and the effect
 * follows halfway through it.
 */
#include "game/level/boosters/ice_cream_item.h"

#include "game/dining/customers/customer_controller.h"
#include "game/dining/level_tally.h"
#include "game/foundation/audio_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/level/boosters/booster_stock.h"
#include "game/ui/motion.h"
#include "game/wallet/reward.h"
#include "platform/analytics.h"

namespace dravola {
namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr Vec2 kToMouth = Units(0, 1.5f);

bool IsUnlocked() { return DataController::Instance().IsItemUnlocked(ItemType::IceCream); }

}  // namespace

IceCreamItem::IceCreamItem(bool isTut) : Node("ice_cream"), isTut(isTut) {
  DressSideBooster(*this, ItemType::IceCream, StockBadge::WhenEmpty::Zero);
  SetActive(IsUnlocked());
  LevelTally::Instance().iceCreamWanted.Connect(
      *this, [this](CustomerController& customer) { CanUseIceCreamToCustomer(customer); });
}

bool IceCreamItem::CanUseIceCreamToCustomer(CustomerController& customer) {
  if (isTut || !IsUnlocked() || BoosterStock(ItemType::IceCream) <= 0) return false;
  SpendBooster(ItemType::IceCream);
  Analytics::Instance().LogEvent("use_icecream");
  Run(Treat(customer));
  return true;
}

Routine IceCreamItem::Treat(Handle<CustomerController> customer) {
  PlaySfx("booster");
  Bump(*this);
  auto& iceCreamProp = Parent()->AddAt<Image>(position, RewardPicture(ItemType::IceCream));
  // The prop hangs on the parent, so the world position of the mouth is turned into an offset from
  // the parent.
  const Vec2 mouth = customer->WorldPosition() + kToMouth - Parent()->WorldPosition();
  iceCreamProp.MoveTo(mouth, kFlightSeconds, ease::Linear).Then([this, &iceCreamProp] {
    BurstSparkles(*Parent(), iceCreamProp.position);
    iceCreamProp.Destroy();
  });
  co_await RealSeconds(kFlightSeconds / 2);
  // The customer may be gone after the wait of 0.25 seconds, so the handle is tested again. The
  // ice cream stays spent in that case.
  if (customer) customer->OnIceCreamActive();
}

}  // namespace dravola
