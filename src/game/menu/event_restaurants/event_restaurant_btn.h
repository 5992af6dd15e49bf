// An event restaurant's place in the menu: a button while it is open, and the way back to its map after a level.
#pragma once

#include "game/menu/event_restaurants/event_restaurant.h"
#include "game/ui/side_button.h"

namespace dravola {

class EventRestaurantBtn : public Node {
 public:
  explicit EventRestaurantBtn(const EventRestaurant& restaurant);

 private:
  void Start() override { Run(Attend()); }
  Routine Attend();
  bool IsBackFromKitchen() const;
  void OnClickOpenEventLevelPanel() const;

  const EventRestaurant& restaurant;
  SideButton& button;
};

}  // namespace dravola
