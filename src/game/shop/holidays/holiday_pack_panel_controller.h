// A holiday's panel: up to two cards, and the time left of the period. It closes by itself when that is over.
#pragma once

#include "game/shop/holidays/holiday.h"
#include "game/shop/offer_panel.h"

namespace dravola {

// " 47:59:59", or " 59:59" in the last hour.
Text HolidayTimeText(int seconds);

class HolidayPackPanelController : public OfferPanel {
 public:
  explicit HolidayPackPanelController(const Holiday& holiday);

  void OnHide() override;

 private:
  void Update() override;
  Node& AddCard(int tier);

  const Holiday& holiday;
  double periodEnd;
};

}  // namespace dravola
