// A holiday's button in the menu. It shows while a period of the offer is running.
#pragma once

#include "game/shop/holidays/holiday.h"
#include "game/ui/side_button.h"

namespace dravola {

class HolidayPackController final : public Node {
 public:
  // Opens the panel of the first holiday that is due, which begins its offer. False when none is.
  static bool IntroduceDueHoliday();
  static void OpenPackPanel(const Holiday& holiday);

  explicit HolidayPackController(const Holiday& holiday);

  void CheckBuyPack();

 private:
  void Update() override;

  const Holiday& holiday;
  SideButton* button = nullptr;
  double periodEnd = 0;
};

}  // namespace dravola
