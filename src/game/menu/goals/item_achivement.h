// One achievement as a row: its medal, its stars, its bar, and the rubies for the next tier.
#pragma once

#include "engine/core/signal.h"
#include "engine/draw/image.h"
#include "game/goals/achivement_controller.h"

namespace dravola {

class ItemAchivement : public Image {
 public:
  static constexpr Vec2 kSize{1200, 176};

  explicit ItemAchivement(const AchivementDataDefault& definition);

  AchivementStanding Standing() const { return AchivementController::StandingOf(definition); }

  Signal<> claimed;

 private:
  void SetUpData();
  void OnBtnClaimClick();

  AchivementDataDefault definition;
};

}  // namespace dravola
