/*
 * Adjusts other stations once, from Connect, and has no work afterwards. The controllers read a
 * list of stations from their own entry, take a count or a level from the catalogue's side, and
 * then show, move or cover by position in that list. The order of names in the file therefore
 * decides which station counts as bought first.
 */
#include "game/kitchen/layout_controllers.h"

#include "engine/draw/image.h"
#include "game/kitchen/machines/machine.h"
#include "game/kitchen/plates/serve_plate_controller.h"
#include "game/kitchen/station_entry.h"

namespace dravola {
namespace {

// The first machine's count speaks for the whole row: with three machines and a count of 1, covers
// go over the second and third. A cover is the owner's child, so the owner's position is taken
// off.
void CoverUnbought(Station& owner, const std::vector<Machine*>& machines, const std::string& cover) {
  if (machines.empty()) return;
  for (std::size_t i = machines.front()->CountInUse(); i < machines.size(); ++i) {
    owner.AddAt<Image>(machines[i]->position - owner.position, cover).name = "lock";
  }
}

}  // namespace

void PlateLevelController::Connect(const StationEntry& entry) {
  const auto plates = entry.Stations<ServePlateController>("plates");
  ShowFirst(plates, isUnlocked ? plates.front()->MachineCount() : 0);
}

void AlignPlatePosition::Connect(const StationEntry& entry) {
  const auto plates = entry.Stations<ServePlateController>("plates");
  const auto places = entry.Points("positionList", 3);
  if (plates.size() < 2) entry["plates"].Fail("expected two plates or more");
  // The first place is for a lone plate, the other two for a pair. At other levels the plates stay
  // where they are.
  if (MachineLevel() == 1) {
    plates[0]->position = places[0];
  } else if (MachineLevel() == 2) {
    plates[0]->position = places[1];
    plates[1]->position = places[2];
  }
}

void GrillMachineController::Connect(const StationEntry& entry) {
  // The rows are counted apart, so one can be fully open while the other is still covered.
  for (const char* row : {"sausageMachines", "steakMachines"}) {
    CoverUnbought(*this, kitchen.GetAll<Machine>(entry[row]), entry.Picture("lock"));
  }
}

void CroissantMachineSpriteController::Connect(const StationEntry& entry) {
  const auto decks = entry.Stations<Machine>("machines");
  ShowFirst(decks, decks.front()->CountInUse());
  CoverUnbought(*this, decks, entry.Picture("lock"));
}

void CrepeMachineSpriteController::Connect(const StationEntry& entry) {
  const auto griddles = entry.Stations<Machine>("machines");
  const int count = griddles.front()->CountInUse();
  ShowFirst(griddles, count);
  if (auto* stove = look.Find<Image>()) stove->SetPicture(entry.Picture("body", count));
  SetActive(count > 0);
}

}  // namespace dravola
