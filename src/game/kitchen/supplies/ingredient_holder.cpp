/*
 * Answers a tap on the box and offers its ingredient to the active machines, in list order, until
 * one accepts.
 */
#include "game/kitchen/supplies/ingredient_holder.h"

#include "game/foundation/audio_controller.h"
#include "game/kitchen/machines/machine.h"
#include "game/kitchen/station_entry.h"

namespace dravola {

IngredientHolder::IngredientHolder(const StationEntry& entry) : Station(entry), id(entry.ingredientId) {}

void IngredientHolder::Connect(const StationEntry& entry) { machines = entry.Stations<Machine>("machines"); }

void IngredientHolder::AddIngredient() {
  if (!isUnlocked) return;
  Swell();
  PlaySfx("pick_up");
  // The swell and the sound come first, so they also answer a tap that no machine accepts.
  for (Machine* machine : machines) {
    if (machine->IsActive() && machine->FillIngredent()) return;
  }
}

}  // namespace dravola
