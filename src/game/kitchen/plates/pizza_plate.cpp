/*
 * Sends a tapped pizza to the oven, or to the bin on a quick second tap if the oven will not have
 * it; otherwise the pizza stays and replays its appearance.
 */
#include "game/kitchen/plates/pizza_plate.h"

#include "game/dining/food/food.h"
#include "game/foundation/audio_controller.h"
#include "game/kitchen/machines/pizza_machine.h"
#include "game/kitchen/station_entry.h"
#include "game/kitchen/supplies/trash_bin_controller.h"

namespace dravola {

void PizzaPlate::Connect(const StationEntry& entry) {
  pizzaMachine = &kitchen.Get<PizzaMachine>(entry["pizzaMachine"]);
}

void PizzaPlate::OnSelect() {
  // The time is noted even when the plate is empty, so such a tap also counts as the first of two.
  const bool isDoubleTap = Time::Now() - std::exchange(clickTimeStamp, Time::Now()) < kDoubleTapSeconds;
  Food* pizza = ActiveFood();
  if (pizza == nullptr) return;

  if (pizzaMachine->IsActive() && pizzaMachine->Load(pizza->FoodId())) {
    PlaySfx("whoosh");
  } else if (isDoubleTap) {
    TossIntoBin(kitchen, pizza->FoodId());
  } else {
    return pizza->PlayAppear();
  }
  // Reached only once the pizza was loaded or binned; its id has been read by then.
  pizza->DisposeFood();
  Clear();
}

}  // namespace dravola
