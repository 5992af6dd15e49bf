/*
 * Builds one day of the calendar as a button, all in the constructor. The date settles the leaf's
 * size and how big a heap of coins or rubies it shows, and the state settles its paper, its motion
 * and what a tap does. Nothing here changes the stored calendar: a claim leaves through `onClaim`.
 */
#include "game/menu/daily/daily_btn_controller.h"

#include "game/menu/daily/daily_calendar.h"
#include "game/ui/motion.h"

namespace dravola {
namespace {

bool IsLastDay(int date) { return date == daily_calendar::kDaysPerWeek; }

std::string PictureOf(Items entry, int date) {
  if (entry.itemId == RewardId::Ruby) return IsLastDay(date) ? "heaps/rubies_5" : "heaps/rubies_2";
  if (entry.itemId == RewardId::Gold) return IsLastDay(date) ? "heaps/coins_3" : "heaps/coins_2";
  // An id that RewardOf grants nothing for has no entries, and its leaf falls back to the gold
  // picture.
  return RewardPicture(daily_calendar::RewardOf(entry).Entries().empty() ? RewardId::Gold : entry.itemId);
}

}  // namespace

DailyBtnController::DailyBtnController(Items entry, int date, State state, std::function<void()> onClaim)
    : Button("day_" + std::to_string(date), IsLastDay(date) ? kLastDaySize : kSize, std::move(onClaim)) {
  const Vec2 size = tapArea->Size();
  const bool isToday = state == State::Claimable || state == State::ClaimedToday;
  Node& leaf = Face().Add<Image>(isToday           ? "daily/leaf_today"
                                 : IsLastDay(date) ? "daily/leaf_last"
                                                   : "daily/leaf",
                                 size);
  leaf.AddAt<Label>({0, 40 - size.y / 2}, Tr("daily_reward_day", date), theme::kCaption, Vec2{size.x - 110, 48});

  const Vec2 room = IsLastDay(date) ? Vec2{330, 280} : Vec2{170, 116};
  if (state == State::Claimable || IsLastDay(date)) AddRays(leaf, {0, 4}, room.y * 1.4f);
  auto& prize = leaf.AddAt<Image>({0, 2}, PictureOf(entry, date), room);
  leaf.AddAt<Label>({0, size.y * 0.33f}, RewardAmountText(entry), theme::kFigure.Sized(IsLastDay(date) ? 72 : 42),
                    Vec2{size.x - 50, size.y * 0.21f});

  if (state == State::Claimable) {
    Throb(leaf, 0.025f);
    Sway(prize, 6, 1);
    return;
  }
  // Takes the place of the claim handed to Button, so a tap here only makes the leaf wobble. The
  // claimable leaf has returned above and keeps `onClaim`.
  action = [&leaf] { Wobble(leaf); };
  if (state == State::ToCome) return;
  prize.alpha = 0.5f;
  if (!isToday) leaf.tint = Color::Rgb(0xd9cbb8);
  Face().AddAt<Image>({10, 0}, "icons/tick", Vec2(110));
}

}  // namespace dravola
