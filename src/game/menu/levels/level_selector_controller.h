// The level map of an ordinary restaurant, whose levels are won three times over.
#pragma once

#include "engine/core/signal.h"
#include "game/menu/levels/level_map.h"

namespace dravola {

class LevelSelectorController : public LevelMap {
 public:
  explicit LevelSelectorController(int chapter);

  // Scrolls to the first level whose key is missing.
  void FocusCurrentLevel();
  // Selects that level, and answers false when the map does not show it.
  bool SelectKeyLevel();
  // Leads to the restaurant's extra job, or to what stands before it.
  void OnFindExtraJob();
  // Shows the next step.
  void OnClickOpenLevelBox();

  // A key that was just won has filled the box.
  Signal<> keyBoxFilled;
  Signal<> lastBoxOpened;

 private:
  MapPlan Plan() const override { return MapPlan::ForRestaurant(chapter); }
  KeyBox& AddBox(Node& trail, const MapPlan& plan) override;
  void ShowDetailLevel(LevelId level) override;

  Node& playBtnWithAds;
  Node& helperBtn;
};

}  // namespace dravola
