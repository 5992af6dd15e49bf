// The second Play button of certain levels: it shows a video, and the level then starts with a free booster.
#pragma once

#include "game/foundation/catalogue/level_id.h"
#include "game/ui/button.h"

namespace dravola {

class LevelMap;

class FreeBoosterLevelSelectController : public Button {
 public:
  // Whether the button is to be shown for this level. A yes is reported as an advert on offer.
  static bool Offer(LevelId level);

  explicit FreeBoosterLevelSelectController(LevelMap& levelSelector);

  void OnClickPlayWithFreeBoost();

 private:
  void OnEnable() override { Run(RandomIcon()); }
  Routine RandomIcon();
  void OnEarnAdsReward();
  void OnAdsClose();

  LevelMap& levelSelector;
  Image* iconImage;
  bool canEarnReward = false;
};

}  // namespace dravola
