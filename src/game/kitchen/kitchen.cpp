/*
 * Builds a worktop from its file in passes: every station is made, then each is connected, then
 * each is arranged, and at last the prepared dishes are laid out. The passes cannot be merged,
 * because Connect looks up stations by name that may stand later in the file, and Arrange works on
 * the links that Connect has stored.
 */
#include "game/kitchen/kitchen.h"

#include "game/dining/depths.h"
#include "game/foundation/player/progress_store.h"
#include "game/kitchen/machines/machine.h"
#include "game/kitchen/plates/serve_plate_controller.h"
#include "game/kitchen/station_entry.h"
#include "game/kitchen/station_types.h"
#include "game/kitchen/supplies/ingredient_holder.h"
#include "game/kitchen/supplies/topping_ingredient.h"

namespace dravola {

Kitchen::Kitchen(KitchenFile source) : Node("kitchen"), file(std::move(source)), overlay(Add()) {
  SetDepth(depth::kStations);
  overlay.SetDepth(1);
  if (Store().GetRestaurantById(file.Restaurant()) == nullptr) file.kitchen["restaurant"].Fail("no such restaurant");

  std::vector<StationEntry> entries;
  for (const Field& fields : file.kitchen["stations"].Items()) {
    // Only the stations made so far are searched, so of two with the same name the second is the
    // one reported.
    if (Lookup(fields["name"].As<std::string>())) fields["name"].Fail("another station has this name");
    const StationType& type = StationTypeOf(fields["type"]);
    // An entry is kept until the connecting pass, where entries[i] belongs to stations[i]. This
    // reference is good for one turn of the loop, as the vector may move its items when it grows.
    const StationEntry& entry = entries.emplace_back(*this, fields, type.ids);
    stations.push_back(&static_cast<Station&>(Adopt(type.make(entry))));
  }
  for (std::size_t i = 0; i < stations.size(); ++i) stations[i]->Connect(entries[i]);
  for (Station* station : stations) station->Arrange();
  LayOutPrepared();
}

ProgressStore& Kitchen::Store() const { return ProgressStore::Of(file.IsEvent()); }

std::vector<Machine*> Kitchen::Machines() const { return FindAll<Machine>(); }
std::vector<ServePlateController*> Kitchen::Plates() const { return FindAll<ServePlateController>(); }
std::vector<IngredientHolder*> Kitchen::Holders() const { return FindAll<IngredientHolder>(); }
std::vector<ToppingIngredient*> Kitchen::Toppings() const { return FindAll<ToppingIngredient>(); }

// Gives null for an unknown name, which the duplicate check above relies on; Named turns the same
// null into an error.
Station* Kitchen::Lookup(std::string_view stationName) const {
  const auto found = std::ranges::find(stations, stationName, &Station::name);
  return found == stations.end() ? nullptr : *found;
}

Station& Kitchen::Named(const Field& stationName) const {
  Station* station = Lookup(stationName.As<std::string>());
  if (station == nullptr) stationName.Fail("no such station");
  return *station;
}

void Kitchen::LayOutPrepared() {
  for (const auto& [plateName, dish] : file.scene["prepared"].Members()) {
    // The cast also gives null for a station of another kind, so naming a machine here fails like
    // an unknown name.
    auto* plate = dynamic_cast<ServePlateController*>(Lookup(plateName));
    if (plate == nullptr) dish.Fail("no such plate");
    plate->StoreCookedFood(StationEntry::DishId(dish));
  }
}

}  // namespace dravola
