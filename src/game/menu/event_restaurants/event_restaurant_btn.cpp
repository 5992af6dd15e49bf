#include "game/menu/event_restaurants/event_restaurant_btn.h"

#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/event_data_controller.h"
#include "game/menu/event_restaurants/event_level_selector_controller.h"
#include "game/menu/event_restaurants/event_reward_intro_controller.h"
#include "game/menu/levels/map/map_picture.h"
#include "game/menu/main_menu_controller.h"

namespace dravola {

EventRestaurantBtn::EventRestaurantBtn(const EventRestaurant& restaurant)
    : restaurant(restaurant),
      button(Add<SideButton>(restaurant.analyticsName, MapPicture(restaurant.id, "icon"), "",
                             [this] { OnClickOpenEventLevelPanel(); })) {
  button.ShowCountdown([&restaurant] { return restaurant.SecondsLeft(); }, HoursAndMinutes);
  button.SetActive(restaurant.IsOpen());
}

Routine EventRestaurantBtn::Attend() {
  co_await Seconds(0.25f);
  // Back from its kitchen, the map opens again in its turn, after what the menu or an event has opened meanwhile;
  // unless the player has opened and closed it by then.
  if (IsBackFromKitchen()) {
    WhenNoPopupIsUp(*this, [this] {
      if (EventDataController::Instance().currentChapter == restaurant.id) {
        EventLevelSelectorController::Init(restaurant.id);
      }
    });
  }
  // The window may end, and the last box be taken, during the visit.
  while (button.IsActiveSelf()) {
    co_await RealSeconds(1);
    button.SetActive(restaurant.IsOpen());
  }
}

bool EventRestaurantBtn::IsBackFromKitchen() const {
  const auto& level = LevelDataController::Instance().currentLevel;
  return EventDataController::Instance().currentChapter > 0 && level && level->chapter == restaurant.id;
}

void EventRestaurantBtn::OnClickOpenEventLevelPanel() const {
  MainMenuController& menu = MainMenuController::Instance();
  if (!menu.AcceptTap()) return;
  if (!menu.isRewarding) EventLevelSelectorController::Init(restaurant.id);
  restaurant.Report("view");
}

}  // namespace dravola
