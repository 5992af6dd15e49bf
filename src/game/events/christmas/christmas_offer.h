// The year-end offer of three ruby packs, each sold once. It lasts from late November to 5 January.
#pragma once

#include "engine/scene/service.h"

namespace dravola {

class ChristmasOffer : public Service<ChristmasOffer> {
 public:
  // Tells the store what the packs give.
  ChristmasOffer();

  static bool IsEventActive();
  static double SecondsLeft();
  static bool HasPurchased(std::string_view code);
  static bool HasPackLeft();

  // The panel opens by itself once in a run of the game.
  bool isFirstOpen = true;
};

}  // namespace dravola
