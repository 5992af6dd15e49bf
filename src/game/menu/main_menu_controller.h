// The driver of the menu scene, the hub between levels. It puts the scene together and answers the player's moves on
// the map. What happens on arrival is in menu_arrival.h, and which pop-up comes next in popup_chain.h.
#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "game/menu/restaurant/detail_panel_controller.h"
#include "game/ui/menu_host.h"
#include "game/ui/side_button.h"

namespace dravola {

class RestaurantCollection;

class MainMenuController : public Node, public MenuHost {
 public:
  static MainMenuController& Instance() { return static_cast<MainMenuController&>(MenuHost::Instance()); }

  // Fills the scene's root.
  static void Build(Node& root);

  explicit MainMenuController(Node& root);

  RestaurantCollection& Map() const { return map; }
  Dock& DockAt(Dock::Place place) const { return *docks.at(static_cast<std::size_t>(place)); }

  // Shows the first pop-up of the chain that is due.
  void DisplayMenuPanel();
  void ContinuePopupChain() override;

  void OnSelectRestaurant(int chapter);
  void OpenLastestRestaurant();
  void OnOpenMaxResInZone() override { OnSelectRestaurant(maxUnlockedResInZone); }
  // Of the current restaurant.
  void OpenDetailPanel(DetailTab tab);
  // When the last key box of the current restaurant has been opened.
  void UnlockResAndCollectReward();

  void OnClickZoneBtn() const;
  void OnClickSwitchZone() const;

  // False for a tap that follows another too closely. Restaurants and event restaurants share the guard.
  bool AcceptTap();

  // The player level that the menu has already celebrated.
  int lastLevel;
  // A run of the chain is on its way: the arrival hands over to it, the level-up's claim starts it, or it waits for
  // the pop-ups that are up. A pop-up that closes meanwhile starts no other, so that nothing due comes twice.
  bool isChainDue = false;

 private:
  void Start() override;
  // On leaving a restaurant, once a visit.
  void OfferGoldGift();

  RestaurantCollection& map;
  std::array<Dock*, 4> docks;
  int maxUnlockedResInZone;
  std::optional<double> clickTimeStamp;
  bool hasShowFreeCoin = false;
};

}  // namespace dravola
