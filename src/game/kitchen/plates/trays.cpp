/*
 * Lets a plate hold several portions in slots instead of the single dish of its base. The upgrade
 * level picks the layout once, in the constructor; after that one delivery fills the free slots,
 * and taps or the booster take portions out again.
 */
#include "game/kitchen/plates/trays.h"

#include "game/dining/customers/customer_factory.h"
#include "game/dining/food/food.h"
#include "game/foundation/audio_controller.h"
#include "game/kitchen/station_entry.h"

namespace dravola {

Tray::Tray(const StationEntry& entry, std::size_t slotCount, const Layouts& layouts) : ServePlateController(entry) {
  const auto places = entry.Points("slots", slotCount);
  // Levels outside the table use its nearest row. For skewers, level 2 picks places 1 and 3, and
  // level 4 gets the same row as level 3.
  const int level = std::clamp<int>(MachineLevel(), 1, std::ssize(layouts));
  for (const int slot : layouts[level - 1]) portions.AddSlot(AddFoodPlace(places[slot]));
}

bool Tray::StoreCookedFood(int dishId) {
  isTappable = true;
  return portions.Fill(dishId);
}

YakitoriServePlateController::YakitoriServePlateController(const StationEntry& entry)
    : Tray(entry, 5, {{{2}, {1, 3}, {0, 2, 4}}}) {}

void YakitoriServePlateController::ServeFood() {
  if (portions.Click()) PlaySfx("serve");
}

bool YakitoriServePlateController::AutoServe() {
  const Food* skewer = portions.First();
  // Asks on behalf of the first skewer only, then serves through the same path as a tap.
  if (skewer == nullptr || !CustomerFactory::Instance().CheckFood(skewer->FoodId())) return false;
  ServeFood();
  return true;
}

AsparagusIngredientPlate::AsparagusIngredientPlate(const StationEntry& entry)
    : Tray(entry, 3, {{{1}, {0, 1}, {0, 1, 2}}}) {}

void AsparagusIngredientPlate::Connect(const StationEntry& entry) {
  plates = entry.Stations<ServePlateController>("plates");
}

void AsparagusIngredientPlate::ServeFood() {
  if (Portions() == 0) return;
  Swell();
  // The tray's own id doubles as the ingredient id that is offered to the plates.
  const auto takesIt = [this](ServePlateController* plate) { return plate->IsActive() && plate->AddIngredient(Id()); };
  // The search stops at the first plate that takes it, so a tap uses up one portion, or none if
  // every plate refuses.
  if (std::ranges::any_of(plates, takesIt)) portions.DisposeFirst();
}

}  // namespace dravola
