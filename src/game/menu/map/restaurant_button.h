// A restaurant on the map: its building, grey while it is locked, over a plate with its name. It stands on its pivot.
#pragma once

#include "game/ui/button.h"

namespace dravola {

std::string BuildingOf(int chapter);
// "Coming soon" for one that the catalogue does not list.
Text RestaurantName(int chapter);

class RestaurantButton : public Button {
 public:
  RestaurantButton(int resIndex, std::function<void()> onClick);

  // Takes the open or the locked look.
  void SetUnlocked(bool isUnlocked);
  // The keys it wants, if it `isNext` to be unlocked; a crown once it is complete.
  void ShowKeys(bool isNext);
  void PlayUnlockEffect();

  const int resIndex;

 private:
  Image& building;
  Image& lock;
  Node& keyBanner;
};

}  // namespace dravola
