/*
 * Works out the truck's rules from values held by DataController and keeps no state of its own.
 * CountDown takes real time off the stored wait, and CurrentState follows from that wait and the
 * stock. Without regular calls to CountDown the wait stands still.
 */
#include "game/menu/truck/ice_cream_truck.h"

#include "game/foundation/catalogue/item_type.h"
#include "game/foundation/player/data_controller.h"
#include "game/online/analytics/firebase_trackings.h"

namespace dravola::ice_cream_truck {
namespace {

DataController& Player() { return DataController::Instance(); }

}  // namespace

bool IsUnlocked() { return Player().IsItemUnlocked(ItemType::IceCream); }
// The clamp keeps the level a valid index into ICESCREAM_MILESTONE, whatever was stored.
int Level() { return std::clamp(Player().IceCreamTimeLevel(), 0, kTopLevel); }
std::string PictureAt(int level) { return "map/props/truck" + (level == 0 ? "" : "_" + std::to_string(level)); }
int Stock() { return Player().GetItemQuantity(ItemType::IceCream); }

void CountDown() {
  const double stamp = Player().IceCreamTimeStamp();
  // If the clock was set back, nothing is taken off, and the min below pulls the stamp back to
  // now, so counting goes on from there. Normally, a stamp of 100.0 read at 103.7 takes off 3 and
  // becomes 103.0.
  const int passed = std::max(WholeSecondsBetween(stamp, UtcStamp()), 0);
  Player().SetIceCreamDuration(SecondsLeft() - passed);
  // The part of a second that is left over counts next time.
  Player().SetIceCreamTimeStamp(std::min(stamp + passed, UtcStamp()));
}

int SecondsLeft() { return std::max(Player().IceCreamDuration(), 0); }

State CurrentState() {
  // The wait is tested first, so a full stock still reports Waiting until the time is up.
  if (SecondsLeft() > 0) return State::Waiting;
  return Stock() < kFullStock ? State::Ready : State::Full;
}

// At level 2 the batch is 7, but a stock of 12 leaves room for 3. A stock of 18 gives 0, not -3.
int ClaimAmount() { return std::clamp(kFullStock - std::max(Stock(), 0), 0, ICESCREAM_MILESTONE[Level()]); }

void Claim() {
  Player().AddItem(ItemType::IceCream, ClaimAmount());
  Player().SetIceCreamDuration(ICESCREAM_REPLENISH_TIME);
  // Without a new stamp, the next CountDown would take time from before the claim off the new
  // wait.
  Player().SetIceCreamTimeStamp(UtcStamp());
  Player().SaveData(true);
}

// There are four prices for the steps between five levels, so at the top level at() throws.
// Upgrade asks for the price first and has the same limit.
int UpgradeCost() { return ICESCREAM_UPGRADECOST_MILESTONE.at(Level()); }

bool Upgrade() {
  const int price = UpgradeCost();
  if (Player().Ruby() < price) return false;
  Player().AddRuby(-price);
  FirebaseTrackings::Instance().LogEventSpend(price, "ruby", "upgrade_icecream");
  Player().SetIceCreamTimeLevel(Level() + 1);
  Player().SaveData(true);
  return true;
}

}  // namespace dravola::ice_cream_truck
