/*
 * Offers a topping to the active plates in list order. When none takes it, another station hops to
 * show the player which step comes first. The hint looks at earlier toppings, then at empty
 * plates, then at the ingredient holder.
 */
#include "game/kitchen/supplies/topping_ingredient.h"

#include "game/kitchen/plates/serve_plate_controller.h"
#include "game/kitchen/station_entry.h"
#include "game/kitchen/supplies/ingredient_holder.h"

namespace dravola {

ToppingIngredient::ToppingIngredient(const StationEntry& entry) : Station(entry), foodId(entry.ingredientId) {}

void ToppingIngredient::Connect(const StationEntry& entry) {
  plates = entry.Stations<ServePlateController>("plates");
  priorityIngredient = kitchen.GetAll<ToppingIngredient>(entry["priorityIngredient"]);
  if (entry["ingredientHolders"].Exists())
    ingredientHolders = &kitchen.Get<IngredientHolder>(entry["ingredientHolders"]);
}

void ToppingIngredient::AddIngredient() {
  if (!isUnlocked) return;
  ScaleIngredient();
  for (ServePlateController* plate : plates) {
    if (plate->IsActive() && plate->AddIngredient(foodId)) return;
  }
  if (std::ranges::any_of(plates, &Node::IsActive)) PointAtWhatIsMissing();
}

void ToppingIngredient::PointAtWhatIsMissing() {
  // If there are earlier toppings they all hop, and the plates are not looked at.
  for (ToppingIngredient* earlier : priorityIngredient) earlier->DazozodWarning();
  if (!priorityIngredient.empty()) return;

  for (ServePlateController* plate : plates) {
    if (!plate->IsActive()) continue;
    // With a holder set, the first active plate decides: empty, it hops itself; filled, the holder
    // hops. Without one, the search goes on to the next empty plate.
    if (plate->ActiveFood() == nullptr) return plate->Pulse();
    if (ingredientHolders != nullptr) return ingredientHolders->Pulse();
  }
}

}  // namespace dravola
