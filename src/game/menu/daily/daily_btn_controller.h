// One day's leaf of the daily reward's calendar. The seventh is the big one.
#pragma once

#include "game/foundation/catalogue/item_type.h"
#include "game/ui/button.h"

namespace dravola {

class DailyBtnController : public Button {
 public:
  enum class State { Claimed, ClaimedToday, Claimable, ToCome };

  static constexpr Vec2 kSize{262, 256};
  static constexpr Vec2 kLastDaySize{400, 528};

  // `date` counts from 1. Only a claimable day calls `onClaim`.
  DailyBtnController(Items entry, int date, State state, std::function<void()> onClaim);
};

}  // namespace dravola
