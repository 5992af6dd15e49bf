// The panel of an event restaurant: a level map whose levels are won once, with a reward box after every few.
#pragma once

#include "game/menu/event_restaurants/event_restaurant.h"
#include "game/ui/popup.h"

namespace dravola {

class LevelMap;

class EventLevelSelectorController : public Popup {
 public:
  // Opens it, unless it is open already.
  static void Init(int chapter);

  explicit EventLevelSelectorController(const EventRestaurant& restaurant);

  void OnHide() override;

 private:
  LevelMap& map;
};

}  // namespace dravola
