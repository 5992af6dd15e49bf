/*
 * Supplies the bases of dishes without cooking them: BunMachine when tapped, BurgerBunHolder
 * through a routine that runs from Start. Both take their plates from the entry in Connect and
 * pass over inactive ones.
 */
#include "game/kitchen/supplies/bun_sources.h"

#include "game/dining/food/food_factory.h"
#include "game/foundation/audio_controller.h"
#include "game/kitchen/plates/serve_plate_controller.h"
#include "game/kitchen/station_entry.h"

namespace dravola {
namespace {

constexpr Color kPressed{0.5f, 0.5f, 0.5f};
constexpr float kFlightSeconds = 0.3f;

}  // namespace

void BunMachine::Connect(const StationEntry& entry) {
  // Called only for its check: a food that is not a dish fails while the kitchen is being
  // connected, not at the first tap.
  StationEntry::DishId(entry["foodId"]);
  plates = entry.Stations<ServePlateController>("plates");
}

void BunMachine::OnPress(Vec2 canvasPoint) {
  if (isPlaying) look.tint = kPressed;
  Machine::OnPress(canvasPoint);
}

void BunMachine::OnSelect() {
  if (!isPlaying || !isUnlocked) return;
  Swell();
  PlaySfx("pick_up");
  ServeFood();
}

// Stops at the first plate that accepts, so the list order is the order of preference and a tap
// fills one plate at most.
bool BunMachine::ServeFood() {
  return std::ranges::any_of(plates, [this](ServePlateController* plate) {
    return plate->IsActive() && plate->Receive(foodId, FoodPosition());
  });
}

void BurgerBunHolder::Connect(const StationEntry& entry) {
  StationEntry::DishId(entry["foodId"]);
  plates = entry.Stations<ServePlateController>("plates");
  // Level 2 with three plates keeps the first two. Without the minimum, a level above the list's
  // size would add null plates.
  plates.resize(std::min<std::size_t>(plates.size(), MachineLevel()));
}

Routine BurgerBunHolder::KeepStocked() {
  while (true) {
    // Needed in each round: when no plate has room, nothing else here suspends, and the loop would
    // never give the frame back.
    co_await NextFrame();
    for (ServePlateController* plate : plates) {
      // Waiting for each delivery means that one bun is in the air at a time, and HasRoom is asked
      // again after it has landed.
      if (plate->IsActive() && plate->HasRoom()) co_await Deliver(plate);
    }
  }
}

Routine BurgerBunHolder::Deliver(ServePlateController* plate) {
  Node& carrier = kitchen.Overlay().AddAt(FoodPosition());
  Food* bun = FoodFactory::Instance().SpawnFoodById(foodId, carrier);
  carrier.MoveTo(plate->FoodPosition(), kFlightSeconds, ease::OutQuint);
  PlaySfx("pick_up");
  co_await Seconds(kFlightSeconds);
  bun->DisposeFood();
  carrier.Destroy();
  plate->StoreCookedFood(foodId);
}

}  // namespace dravola
