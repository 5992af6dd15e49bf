/*
 * Shows one of two boards, depending on whether the catalogue lists the chapter: the keys it
 * wants, with a button that leads on to another restaurant, or a message that it is still to come,
 * with a button that just closes.
 */
#include "game/menu/map/restaurant_unlock_panel.h"

#include "game/foundation/player/data_controller.h"
#include "game/menu/main_menu_controller.h"
#include "game/menu/map/locked_place.h"
#include "game/menu/map/restaurant_button.h"

namespace dravola {

RestaurantUnlockPanel::RestaurantUnlockPanel(int chapter)
    : Popup("locked_restaurant", UIType::RestaurantUnlockPanel, RestaurantName(chapter), kPlaceBoardSize) {
  AddCloseButton();
  if (const RestaurantData* restaurant = DataController::Instance().GetRestaurantById(chapter)) {
    AddLockedPlace(Body(), BuildingOf(chapter), restaurant->keyRequired);
    AddButton("find", Tr("res_find_keys"), theme::kGo, [this] { OnClickFind(); });
  } else {
    AddOpenPlace(Body(), BuildingOf(chapter), Tr("res_coming_message"));
    AddButton("ok", Tr("ok"), theme::kGo, [this] { Close(); });
  }
}

void RestaurantUnlockPanel::OnClickFind() {
  // The menu is reached through its singleton, so nothing of this panel is needed once it has been
  // told to close.
  Close();
  MainMenuController::Instance().OpenLastestRestaurant();
}

}  // namespace dravola
