/*
 * Picks one of three boards for the zone ahead: open with a way in, locked with its key count, or
 * still to come. The public constructor works out the zone and its state, and the private one
 * builds the board.
 */
#include "game/menu/zones/zone_unlock_panel_controller.h"

#include "game/menu/main_menu_controller.h"
#include "game/menu/map/locked_place.h"
#include "game/menu/zones/zones.h"

namespace dravola {

// With 100 keys, zone 0 offers nothing, so zone 1 shows as locked. From zone 2 the result is 3,
// past the last zone.
ZoneUnlockPanelController::ZoneUnlockPanelController(int fromZone)
    : ZoneUnlockPanelController(zones::OfferedFrom(fromZone).value_or(fromZone + 1),
                                zones::OfferedFrom(fromZone).has_value()) {}

ZoneUnlockPanelController::ZoneUnlockPanelController(int zone, bool isOpen)
    : Popup("next_zone", UIType::ZoneUnlockPanel, zones::NameOf(zone), kPlaceBoardSize) {
  AddCloseButton();
  const std::string island = zones::IslandOf(zone);
  if (isOpen) {
    AddOpenPlace(Body(), island, Tr("zone_open_message"));
    AddButton("go", Tr("zone_go"), theme::kGo, [zone] { zones::Enter(zone); });
  } else if (zone < zones::kCount) {
    AddLockedPlace(Body(), island, zones::kKeys[zone]);
    AddButton("find", Tr("res_find_keys"), theme::kGo, [this] {
      Close();
      MainMenuController::Instance().OpenLastestRestaurant();
    });
  } else {
    AddOpenPlace(Body(), island, Tr("zone_coming_message"));
    AddButton("ok", Tr("ok"), theme::kGo, [this] { Close(); });
  }
}

}  // namespace dravola
