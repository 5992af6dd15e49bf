/*
 * Looks at its parent whenever it is enabled, and changes its skin or picture if the calendar says
 * Christmas.
 */
#include "game/ui/npc_calendar_controller.h"

#include "engine/draw/image.h"
#include "engine/draw/rig.h"
#include "game/foundation/remote/christmas_calendar_data_controller.h"

namespace dravola {

void NpcCalendarController::OnEnable() {
  if (!ChristmasCalendarDataController::Instance().IsChristmas()) return;
  if (auto* rig = dynamic_cast<Rig*>(Parent())) rig->SetSkin("christmas");
  // Without a sprite name the image keeps its own picture.
  if (auto* image = dynamic_cast<Image*>(Parent()); image && !noelSprite.empty()) image->SetPicture(noelSprite);
}

}  // namespace dravola
