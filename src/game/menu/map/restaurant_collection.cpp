/*
 * Builds a zone's scrolling map from its data file and brings its buttons into line with the
 * player's progress. The constructor lays out the nodes; Start then sets their looks and jumps to
 * a restaurant. Progress made later shows only after a call to InitiateResBtns or RefreshKeys.
 * Taps are handed to MainMenuController, which decides what they lead to.
 */
#include "game/menu/map/restaurant_collection.h"

#include <fmt/format.h>

#include "engine/core/assets.h"
#include "engine/scene/stage.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/remote/christmas_calendar_data_controller.h"
#include "game/menu/main_menu_controller.h"
#include "game/menu/map/locked_place.h"
#include "game/menu/map/map_life.h"
#include "game/menu/zones/zones.h"

namespace dravola {
namespace {

constexpr float kSlowestGlide = 1400;

}  // namespace

RestaurantCollection::RestaurantCollection(int zone)
    : zone(zone), resBackground(Add<ScrollView>("map", VisibleArea().Size(), ScrollView::Axis::Horizontal)) {
  const Field file = Assets::Instance().ReadData(fmt::format("maps/zone{}.json", zone));
  const bool isChristmas = ChristmasCalendarDataController::Instance().IsChristmas();
  Node& ground = resBackground.Content();
  resBackground.SetContentLength(file["width"].As<float>());

  for (int i = 0, tiles = file["tiles"].As<int>(); i < tiles; ++i) {
    ground.Add<Image>(fmt::format("map/zone{}/tile_{}", zone, i));
  }
  AddMapProps(ground, file["life"]);
  for (const Field& entry : file["restaurants"].Items()) {
    const int id = entry["id"].As<int>();
    // Only the id is captured; the controller is looked up when the tap comes, not while the map
    // is being built.
    restaurantButtons.push_back(&ground.AddAt<RestaurantButton>(
        entry["at"].As<Vec2>(), id, [id] { MainMenuController::Instance().OnSelectRestaurant(id); }));
  }
  // Start takes the first and the last button, so the list must not be empty.
  if (restaurantButtons.empty()) file["restaurants"].Fail("expected at least one");
  AddSignpost(file["signpost"].As<Vec2>());
  if (isChristmas) AddMapProps(ground, file["snow"]);
  truckPlaces = file["truck"].ListOf<Vec2>();
  if (truckPlaces.empty()) file["truck"].Fail("expected at least one place");
  truckStop = &ground.AddAt(truckPlaces.front());
  // The sky hangs on this node and not on the scrolling content, so the clouds keep their place in
  // the window while the land moves under them.
  AddSky(Add(), resBackground, isChristmas);
}

void RestaurantCollection::AddSignpost(Vec2 place) {
  switchZoneBtn = &resBackground.Content().AddAt<Button>(place, "signpost", Vec2{},
                                                         [] { MainMenuController::Instance().OnClickSwitchZone(); });
  switchZoneBtn->tapArea = Rect{{-130, -280}, {140, 25}};
  switchZoneBtn->Face().Add<Image>("map/props/signpost");
  signpostKeys = &switchZoneBtn->AddAt({10, -55});
}

void RestaurantCollection::Start() {
  InitiateResBtns();
  const int current = DataController::Instance().currentChapter;
  const int wanted = current > 0 ? current : zones::LatestOpenRestaurant();
  // Brings a restaurant of another zone to the nearest end of this one: on a map of 6 to 10, a
  // wanted 3 gives 6 and a 12 gives 10. The result is dereferenced unchecked, so the file has to
  // list its ids in ascending order and without gaps.
  JumpTo(
      *GetRestaurantById(std::clamp(wanted, restaurantButtons.front()->resIndex, restaurantButtons.back()->resIndex)));
}

// The window may change its shape at any time.
void RestaurantCollection::Update() { resBackground.SetSize(VisibleArea().Size()); }

RestaurantButton* RestaurantCollection::GetRestaurantById(int resIndex) const {
  const auto found = std::ranges::find(restaurantButtons, resIndex, &RestaurantButton::resIndex);
  return found == restaurantButtons.end() ? nullptr : *found;
}

// Ends with RefreshKeys, so a caller that has changed what is unlocked needs no second call.
void RestaurantCollection::InitiateResBtns() {
  DataController& data = DataController::Instance();
  for (RestaurantButton* button : restaurantButtons) button->SetUnlocked(data.IsRestaurantUnlocked(button->resIndex));
  switchZoneBtn->Face().grey = !zones::OfferedFrom(zone);
  RefreshKeys();
}

void RestaurantCollection::RefreshKeys() {
  // This may be a restaurant of another zone, and then no button here shows a count. Each is still
  // called, to drop an old count or to gain its crown.
  const int next = zones::NextRestaurantToUnlock();
  for (RestaurantButton* button : restaurantButtons) button->ShowKeys(button->resIndex == next);

  signpostKeys->DestroyChildren();
  const int further = zone + 1;
  // The signpost carries the count when the next restaurant to unlock is the first of the
  // following zone and that zone is still shut. The bounds test has to come first, as on the last
  // zone's map `further` is past the end of the list.
  if (further < zones::kCount && next == zones::All()[further].firstRestaurant && !zones::IsOpen(further)) {
    signpostKeys->Add<KeyCounter>(zones::kKeys[further]);
  }
}

void RestaurantCollection::JumpTo(const Node& place) {
  resBackground.SetOffset(resBackground.OffsetToCentre(place.position.x));
  // The offset is read back after it is set, so the truck is measured from where the view really
  // stands. At offset 1000 in a window 1600 wide the middle is 1800, and a place at 1500 wins over
  // one at 2300.
  const float middle = resBackground.Offset() + VisibleArea().Size().x / 2;
  truckStop->position =
      *std::ranges::min_element(truckPlaces, {}, [middle](Vec2 parking) { return std::abs(parking.x - middle); });
}

// Unlike JumpTo, this leaves the truck where it is parked.
void RestaurantCollection::GlideTo(const Node& place) {
  resBackground.GlideTo(resBackground.OffsetToCentre(place.position.x), kSlowestGlide);
}

}  // namespace dravola
