/*
 * Shows the current week as leaves and pays out today's. The constructor opens the week, marks the
 * weeks, then gives each table entry a leaf with a state worked out from the claimed count. The
 * claimable leaf and the claim button both lead to Claim, which records the claim and leaves the
 * payment to RewardPanelController.
 */
#include "game/menu/daily/daily_reward_controller.h"

#include "game/foundation/player/data_controller.h"
#include "game/menu/daily/daily_btn_controller.h"
#include "game/menu/daily/daily_calendar.h"
#include "game/online/adverts/ads_controller.h"
#include "game/ui/prize_card.h"
#include "game/wallet/reward_panel_controller.h"

namespace dravola {
namespace {

using State = DailyBtnController::State;

constexpr char kAdsName[] = "x2Daily";
constexpr int kUnlockLevel = 6, kUnlockStars = 2;
constexpr float kLeavesY = 34;

Vec2 LeafPlace(int date) {
  constexpr Vec2 kPitch = DailyBtnController::kSize + 16.f;
  if (date == daily_calendar::kDaysPerWeek) return {417, kLeavesY};
  // Dates 1 to 6 fill two rows of three beside the large seventh leaf: date 5 gives column 4 % 3 =
  // 1 and row 4 / 3 = 1.
  return Vec2{RowPlace((date - 1) % 3, 3, kPitch.x) - 208, RowPlace((date - 1) / 3, 2, kPitch.y) + kLeavesY};
}

State StateOf(int date) {
  const bool waits = daily_calendar::IsTodayUnclaimed();
  // The date that today's claim belongs to, made or not. With 2 days claimed and today still open
  // it is 3, so dates 1 and 2 are Claimed; after the claim the count is 3 and the date stays 3,
  // now ClaimedToday.
  const int today = daily_calendar::DaysClaimed() + (waits ? 1 : 0);
  if (date == today) return waits ? State::Claimable : State::ClaimedToday;
  return date < today ? State::Claimed : State::ToCome;
}

}  // namespace

bool DailyRewardController::IsUnlocked() {
  return DataController::Instance().GetLevelState(1, kUnlockLevel) >= kUnlockStars;
}

bool DailyRewardController::CanClaimReward() { return daily_calendar::IsTodayUnclaimed(); }

bool DailyRewardController::OpenIfDue() {
  if (!IsUnlocked() || !CanClaimReward()) return false;
  if (FindOpenPopup<DailyRewardController>() == nullptr) ShowPopup<DailyRewardController>();
  return true;
}

DailyRewardController::DailyRewardController()
    : Popup("daily", UIType::DailyRewardPanel, Tr("daily_reward_title"), {1400, 820}) {
  Body().position.y = 50;
  AddCloseButton();
  // Must come before the first StateOf: with a week finished today and none of the next claimed,
  // the date would come out as 0 and no leaf would be claimable.
  daily_calendar::OpenWeek();
  AddWeekMarks();

  std::optional<Items> claimable;
  int date = 0;
  for (const Items entry : daily_calendar::WeekEntries()) {
    const State state = StateOf(++date);
    auto& leaf = Body().AddAt<DailyBtnController>(LeafPlace(date), entry, date, state, [this, entry] { Claim(entry); });
    PopIn(leaf, 0.04f * static_cast<float>(date));
    if (state == State::Claimable) claimable = entry;
  }

  if (claimable) {
    AddButton("claim", Tr("claim"), theme::kGo, [this, entry = *claimable] { Claim(entry); });
  } else {
    Body().AddAt<Label>({0, 330}, Tr("daily_reward_tomorrow"), theme::kNote, Vec2{1000, 46});
  }
}

void DailyRewardController::AddWeekMarks() {
  Node& row = Body().AddAt({0, -278});
  row.AddAt<Label>({-150, 0}, Tr("daily_reward_week", daily_calendar::Week() + 1),
                   theme::kBody.Sized(36).Aligned(Align::Right), Vec2{220, 50});
  for (int week = 0; week < daily_calendar::kWeeks; ++week) {
    auto& mark =
        row.AddAt<Image>({16 + 62 * week, 0}, week < daily_calendar::Week() ? "icons/tick" : "icons/gift", Vec2(52));
    mark.grey = week > daily_calendar::Week();
    mark.alpha = mark.grey ? 0.5f : 1;
  }
}

void DailyRewardController::Claim(Items entry) {
  // A second tap while the pop-up closes would otherwise count another day.
  if (IsClosing()) return;
  Reward reward = daily_calendar::RewardOf(entry);
  // The calendar has moved on by the time Owe runs, and Owe gets the reward before ShowOwed has it
  // moved away.
  const int owed = RewardPanelController::Owe(reward, daily_calendar::RecordClaim());
  Close();
  RewardPanelController::ShowOwed(owed, std::move(reward), AdsController::Instance().CanShowAds(kAdsName), kAdsName);
}

}  // namespace dravola
