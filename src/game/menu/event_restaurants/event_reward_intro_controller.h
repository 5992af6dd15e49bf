// Shows what an event restaurant's next box holds. It introduces the restaurant, and answers a tap on a box that
// still lacks keys.
#pragma once

#include "game/menu/event_restaurants/event_restaurant.h"
#include "game/ui/popup.h"

namespace dravola {

class EventRewardIntroController : public Popup {
 public:
  EventRewardIntroController(const EventRestaurant& restaurant, const Reward& reward);
};

// Opens the first window of each restaurant that is due one, and answers whether any was introduced.
bool IntroduceEventRestaurants();

// "71h 0m".
Text HoursAndMinutes(int seconds);
void AddEventCountdown(Node& parent, Vec2 place, const EventRestaurant& restaurant);

}  // namespace dravola
