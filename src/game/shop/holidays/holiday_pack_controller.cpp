/*
 * Opens a holiday's pack by itself when it is due, and keeps a button with a countdown while it is
 * on sale. CheckBuyPack works out the period's end, and Update removes the button once that end
 * has passed.
 */
#include "game/shop/holidays/holiday_pack_controller.h"

#include "game/foundation/record/time_stamp.h"
#include "game/shop/holidays/holiday_pack_panel_controller.h"
#include "platform/analytics.h"

namespace dravola {

bool HolidayPackController::IntroduceDueHoliday() {
  const auto due = std::ranges::find_if(Holidays(), &Holiday::IsDue);
  if (due == Holidays().end()) return false;
  // Begun before the panel opens, so the holiday is already marked as shown and its period is
  // running.
  due->Begin();
  OpenPackPanel(*due);
  return true;
}

void HolidayPackController::OpenPackPanel(const Holiday& holiday) {
  Analytics::Instance().LogEvent(holiday.PeriodKey(), {{"open", 1}});
  ShowPopup<HolidayPackPanelController>(holiday);
}

HolidayPackController::HolidayPackController(const Holiday& holiday) : Node(holiday.code), holiday(holiday) {
  CheckBuyPack();
}

void HolidayPackController::CheckBuyPack() {
  // An end of 0 lies in the past, so when nothing is on sale no button is added and Update removes
  // an existing one.
  periodEnd = holiday.IsOnSale() ? holiday.RollPeriod() : 0;
  if (button == nullptr && LocalStamp() < periodEnd) {
    button = &Add<SideButton>("holiday", std::string("holidays/") + holiday.code + "_icon", Text(),
                              [this] { OpenPackPanel(holiday); });
    button->ShowCountdown([this] { return periodEnd - LocalStamp(); }, HolidayTimeText);
    Sway(button->icon, 5, 2.4f);
  }
  Update();
}

void HolidayPackController::Update() {
  // The pointer is cleared as the button is destroyed, so later updates do not touch it and
  // CheckBuyPack can add a new one.
  if (button != nullptr && LocalStamp() >= periodEnd) std::exchange(button, nullptr)->Destroy();
}

}  // namespace dravola
