// The daily reward's calendar: four weeks of seven days, over and over. It moves on only by a claim, one for each day
// of the local clock, so a day that is missed is simply claimed later.
#pragma once

#include "game/foundation/record/game_data.h"
#include "game/wallet/reward.h"

namespace dravola {

class Field;

struct DailyRewardObjects {
  std::vector<Items> DailyReward;

  static DailyRewardObjects Parse(const Field& json);
};

namespace daily_calendar {

inline constexpr int kDaysPerWeek = 7;
inline constexpr int kWeeks = 4;

// From 0.
int Week();
int DaysClaimed();
bool IsTodayUnclaimed();
// Fewer than seven where the table ends early.
std::vector<Items> WeekEntries();
// Nothing, for an id that the calendar does not give.
Reward RewardOf(Items entry);

// A week's first day never has to be waited for, even on the day that the last week ended.
void OpenWeek();
// Answers the settings that it has changed, for the reward pop-up to write again if they do not reach the disk.
std::vector<StoredMark> RecordClaim();

}  // namespace daily_calendar
}  // namespace dravola
