// The end of a won level: the stars, the prizes, and a video that doubles the gold. It pays nothing itself: the
// win waits in the level catalogue for the menu to collect it.
#pragma once

#include "game/foundation/catalogue/level_data.h"
#include "game/ui/popup.h"

namespace dravola {

class PrizeCard;

class WinPanelController : public Popup {
 public:
  WinPanelController(const LevelData& level, int goldCollected, int xpReward);

  void OnClickShowRewardedVideo();
  void OnClickContinue();
  void OnHide() override { OnClickContinue(); }

 private:
  void Start() override { Run(Celebrate()); }
  Routine Celebrate();
  Routine LightStars();
  Routine DealCards();
  PrizeCard& Deal(std::size_t index, std::size_t count, std::string_view picture, int amount);
  void OfferButtons();
  void OnEarnReward();

  const LevelData& level;
  int goldCollected;
  int xpReward;
  PrizeCard* goldCard = nullptr;
  TextButton* videoRewardBtn = nullptr;
  bool isWatchAds = false;
  bool isOnClickContinue = false;
};

}  // namespace dravola
