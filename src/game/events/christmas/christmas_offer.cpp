#include "game/events/christmas/christmas_offer.h"

#include <algorithm>

#include "game/foundation/player/data_controller.h"
#include "game/shop/store/offers.h"
#include "game/shop/store/products.h"
#include "platform/device_clock.h"
#include "platform/settings.h"

namespace dravola {
namespace {

constexpr LevelId kOpeningLevel{1, 12};
// Days of the year, by the UTC clock.
constexpr int kFirstDay = 331;
constexpr int kLastDay = 5;

}  // namespace

ChristmasOffer::ChristmasOffer() {
  for (const char* code : product::kChristmasPacks) {
    Offers::Instance().Register(ProductId(code), {.boughtKeys = {ProductId(code)}});
  }
}

bool ChristmasOffer::IsEventActive() {
  const int day = DeviceClock::Instance().UtcNow().DayOfYear();
  return (day >= kFirstDay || day <= kLastDay) &&
         DataController::Instance().GetLevelState(kOpeningLevel.chapter, kOpeningLevel.level) > 0;
}

// The offer ends when its last day ends by the clock that opens it: at UTC midnight after 5 January.
double ChristmasOffer::SecondsLeft() {
  const DateTime now = DeviceClock::Instance().UtcNow();
  const auto endDay = DateTime::FromDate(now.Year() + (now.DayOfYear() >= kFirstDay ? 1 : 0), 1, kLastDay + 1);
  return endDay ? std::max(0.0, endDay->SecondsSince(now)) : 0;
}

bool ChristmasOffer::HasPurchased(std::string_view code) { return Settings::Instance().GetInt(ProductId(code)) == 1; }

bool ChristmasOffer::HasPackLeft() { return !std::ranges::all_of(product::kChristmasPacks, HasPurchased); }

}  // namespace dravola
