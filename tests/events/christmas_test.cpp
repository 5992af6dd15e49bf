/*
 * Checks the Christmas offer against a running game, first its dates by moving the clock, then its
 * packs by buying them around a restart.
 */
#include "events/events_test.h"
#include "game/events/christmas/christmas_offer.h"
#include "platform/device_clock.h"

namespace dravola {
namespace {

using Christmas = EventsTest;

TEST_F(Christmas, TheOfferCountsDownToTheEndOfTheFifthOfJanuary) {
  struct Case {
    const char* now;
    bool isActive;
    double daysLeft;
  };
  Prepare({1, 12});
  // From 27 November through 5 January there are 4 + 31 + 5 = 40 days; at 18:00 on the last one, a
  // quarter of a day is left.
  for (const auto [now, isActive, daysLeft] :
       {Case{"2026-11-26", false, 0}, Case{"2026-11-27", true, 40}, Case{"2031-01-02", true, 4},
        Case{"2031-01-05T18:00:00", true, 0.25}, Case{"2031-01-06", false, 0}}) {
    // The jump is relative, so each date becomes its distance from the present device time.
    game->JumpClock(DateTime::FromIso(now)->SecondsSince(DeviceClock::Instance().UtcNow()));
    EXPECT_EQ(ChristmasOffer::IsEventActive(), isActive) << now;
    if (isActive) {
      EXPECT_NEAR(ChristmasOffer::SecondsLeft(), daysLeft * kDay, 1) << now;
    }
  }
}

TEST_F(Christmas, ItGreetsOnceARunAndSellsEachPackOnce) {
  options.utc = *DateTime::FromIso("2026-12-20T10:00:00");
  LaunchMenu({1, 12});
  const int rubies = Data().Ruby();
  Buy("christmas1/buy");
  EXPECT_FALSE(game->CanTap("christmas1/buy"));
  Press("christmas/close");
  EXPECT_EQ(Stack(), std::vector{UIType::DailyRewardPanel});
  EnterMenu();
  game->Wait(2);
  EXPECT_TRUE(Stack().empty());
  EXPECT_TRUE(game->CanTap("christmas_offer"));

  // The first pack's 150 rubies are looked for after a kill, so they must have outlived the
  // process.
  RestartIntoMenu(Driver::Exit::Kill);
  EXPECT_EQ(Data().Ruby(), rubies + 150);
  Buy("christmas2/buy");
  Buy("christmas3/buy");
  Press("christmas/close");
  Press("daily/close");
  EXPECT_FALSE(game->CanTap("christmas_offer"));
}

}  // namespace
}  // namespace dravola
