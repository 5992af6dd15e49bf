// One zone's map: a landscape that scrolls sideways, with its restaurants and the signpost to the next zone.
// The file it is made from is described in docs/art.md.
#pragma once

#include "engine/widgets/scroll_view.h"
#include "game/menu/map/restaurant_button.h"

namespace dravola {

class RestaurantCollection : public Node {
 public:
  explicit RestaurantCollection(int zone);

  int Zone() const { return zone; }
  // Null for a restaurant of another zone.
  RestaurantButton* GetRestaurantById(int resIndex) const;
  Button& Signpost() const { return *switchZoneBtn; }
  // Where the ice-cream truck parks: of the zone's parking places, the one nearest the middle of the window
  // when the map last jumped.
  Node& TruckStop() const { return *truckStop; }

  // Gives every restaurant, and the signpost, its open or its locked look.
  void InitiateResBtns();
  // Hangs the key count on whatever is to be unlocked next.
  void RefreshKeys();

  // Each brings something that stands on the map to the middle of the window.
  void JumpTo(const Node& place);
  void GlideTo(const Node& place);

 private:
  void Start() override;
  void Update() override;
  void AddSignpost(Vec2 place);

  int zone;
  ScrollView& resBackground;
  std::vector<RestaurantButton*> restaurantButtons;
  Button* switchZoneBtn = nullptr;
  Node* signpostKeys = nullptr;
  Node* truckStop = nullptr;
  std::vector<Vec2> truckPlaces;
};

}  // namespace dravola
