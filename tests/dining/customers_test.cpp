/*
 * Plays the customers' side of a dining room against game time: waves that fill the four seats,
 * and the patience of single customers placed by hand. A test adjusts `level` where it needs to,
 * then calls Open, then steps the game until a state is reached or a span has passed. It judges
 * the outcome by the customer factory, the tally and the messages counted in `heard`.
 */
#include <map>
#include <set>

#include "dining/dining_test.h"
#include "game/dining/customers/customer_animation_controller.h"
#include "game/dining/customers/seat_controller.h"
#include "game/dining/food/product.h"
#include "game/foundation/player/stored_keys.h"
#include "platform/settings.h"

namespace dravola {
namespace {

using enum DazozodMessageType;

class Waves : public DiningTest {
 protected:
  // Active customers include those still walking in or out, so only the waiting ones count as
  // seated.
  static long Seated() { return std::ranges::count_if(Customers().ActiveCustomers(), &CustomerController::IsWaiting); }
  bool WaitForSeated(long count, double seconds = 30) {
    return game->WaitUntil([count] { return Seated() == count; }, seconds);
  }
};

using Patience = DiningTest;

TEST_F(Waves, CustomersSitDownAnIntervalApartUntilTheSeatsRunOut) {
  level.customerIntervals.fill(5);
  level.customerWaitTime.fill(100);
  Open();
  const double start = Time::Now();
  Customers().SpawnWave();
  for (int count = 1; count <= 4; ++count) {
    ASSERT_TRUE(WaitForSeated(count));
    // The first is due at 5.4 seconds and the fourth at 20.4.
    EXPECT_NEAR(Time::Now() - start, 5 * count + 0.4, 0.2);
  }
  // Four more intervals pass, but a wait time of 100 keeps everyone seated, so the last two of the
  // wave's six customers find no place yet.
  game->Wait(20);
  std::set<int> looks;
  for (const auto* customer : Customers().ActiveCustomers()) looks.insert(customer->customerId);
  EXPECT_EQ(looks.size(), 4u);
  EXPECT_EQ(Customers().ActiveCustomers().size(), 4u);
  EXPECT_TRUE(Customers().IsWorking());

  ASSERT_TRUE(game->WaitUntil([] { return Tally().totalCustomerVisited == 6; }, 300));
  EXPECT_FALSE(Customers().IsWorking());
  EXPECT_EQ(Customers().FreeSeatCount(), 4u);
  EXPECT_TRUE(Customers().ActiveCustomers().empty());
}

TEST_F(Waves, ThoseWhoWalkInTheSameWayKeepAFigureApart) {
  constexpr float kFigureWidth = 200;
  level.customerIntervals.fill(1);
  level.customerSpeed.fill(1.5f);
  level.customerWaitTime.fill(3);
  Open();
  Customers().SpawnWave();
  std::map<const CustomerController*, float> lastX;
  float closest = 1e6f;
  int pairs = 0;
  for (int frame = 0; frame < 60 * 40; ++frame) {
    game->Step();
    std::vector<std::pair<float, float>> walkers;  // coming in: place and heading
    std::map<const CustomerController*, float> nowX;
    for (const CustomerController* customer : Customers().ActiveCustomers()) {
      nowX[customer] = customer->position.x;
      const auto before = lastX.find(customer);
      // A customer who has left may come back by a door within the same frame, as the next visit.
      if (customer->IsWaiting() || customer->IsLeaving() || before == lastX.end() ||
          before->second == customer->position.x || std::abs(before->second - customer->position.x) > 100) {
        continue;
      }
      walkers.emplace_back(customer->position.x, customer->position.x > before->second ? 1.f : -1.f);
    }
    // Replacing the whole map forgets those who are no longer active, so a customer who returns
    // later is not compared with an old place.
    lastX = std::move(nowX);
    for (std::size_t i = 0; i < walkers.size(); ++i) {
      for (std::size_t j = i + 1; j < walkers.size(); ++j) {
        // Customers heading opposite ways may pass each other; only those going the same way must
        // keep their distance.
        if (walkers[i].second != walkers[j].second) continue;
        ++pairs;
        closest = std::min(closest, std::abs(walkers[i].first - walkers[j].first));
      }
    }
  }
  // Without a single pair, `closest` would keep its starting value and the next check would pass
  // having measured nothing.
  EXPECT_GT(pairs, 0);
  EXPECT_GE(closest, kFigureWidth);
}

TEST_F(Waves, AStoppedWaveGivesBackTheSeatItHadPicked) {
  level.customerIntervals.fill(10);
  Open();
  Customers().SpawnWave();
  EXPECT_EQ(Customers().FreeSeatCount(), 3u);
  Customers().SpawnAdditionWave(2);
  // The added wave replaces the running one and picks a seat of its own. Had the first pick not
  // been given back, only two seats would be free.
  EXPECT_EQ(Customers().FreeSeatCount(), 3u);
  ASSERT_TRUE(game->WaitUntil([] { return !Customers().IsWorking(); }));
  EXPECT_EQ(Customers().ActiveCustomers().size(), 2u);

  Customers().SpawnWave();
  Tally().isPlaying = false;
  Customers().StopSpawn();
  EXPECT_EQ(Customers().FreeSeatCount(), 4u);
  game->Wait(15);
  // Fifteen seconds outlast the interval of 10, so a wave still running would have brought a third
  // visitor.
  EXPECT_EQ(Tally().totalCustomerVisited, 2);
  EXPECT_EQ(Tally().totalUnservedCustomer, 0);
}

TEST_F(Waves, TheHarderOnesTakeOverFromTheFifthWin) {
  // Each digit is the size of one dish, so "11" is a single customer with two dishes. Four wins
  // must lead to the first three entries, five to the last three.
  level.waves = {"1", "1", "1", "11", "11", "11"};
  for (const auto& [won, dishes] : {std::pair{4, 1u}, {5, 2u}}) {
    WinUpTo({1, won});
    Open();
    Customers().SpawnWave();
    ASSERT_TRUE(WaitForSeated(1));
    EXPECT_EQ(Customers().GetCustomerHasShortestWaitime()->FoodOrders().size(), dishes);
  }
}

TEST_F(Waves, ANewlyWonLookComesFirstForFourLevels) {
  Settings::Instance().SetInt(stored::kShowOffSkin, 4);
  Open();
  // The setting alone must not bring the look; the player has to own it as well.
  EXPECT_NE(Seat(0, {kToast}).customerId, CustomerController::SANTA_SKIN_ID) << "not owned";

  DataController::Instance().AddCustomerSkin(CustomerController::SANTA_SKIN_ID);
  Open();
  EXPECT_EQ(Seat(0, {kToast}).customerId, CustomerController::SANTA_SKIN_ID);
  Open();
  Seat(0, {kToast});
  EXPECT_EQ(Settings::Instance().GetInt(stored::kShowOffSkin), 5);
}

TEST_F(Waves, AGuestWhoLeavesLateDoesNotTakeTheNextOnesBoardAlong) {
  Open();
  Seat(1, {kToast});
  Serve(kToast);
  game->Step();
  // The same seat is filled again one step after its guest was served, so the two visits overlap.
  // What ends the first visit must not hide or fade the second one's order.
  CustomerController& next = Seat(1, {kCoffee});
  game->Wait(5);
  EXPECT_TRUE(next.GetFirstProductOrder()->IsActive());
  EXPECT_EQ(next.GetFirstProductOrder()->Parent()->Parent()->Parent()->alpha, 1);
}

TEST_F(Patience, RunsOutThroughThreeMoodsAndBreaksTheConditionOnce) {
  level.conditionType.fill(static_cast<int>(ConditionKind::NoLostCustomer));
  Open();
  const auto& figure = *Seat(0, {kToast}).Find<CustomerAnimationController>();
  Seat(1, {kToast, kCoffee});
  // One message goes out for each dish, not each customer: one and two make three.
  EXPECT_EQ(heard[OnFoodOrder], 3);
  // The checks fall at about 17, 24 and 31 seconds of a patience of 30: two moods, then both
  // customers are lost.
  game->Wait(17);
  EXPECT_EQ(figure.CurrentClip(), "discomfort");
  game->Wait(7);
  EXPECT_EQ(figure.CurrentClip(), "frustrating");
  game->Wait(7);
  EXPECT_FALSE(Customers().CheckFood(kToast));
  EXPECT_EQ(Tally().totalUnservedCustomer, 2);
  // This tally also counts customers who left without their food.
  EXPECT_EQ(Tally().totalServerCustomer, 2);
  EXPECT_EQ(heard[OnConditionViolate], 1);
  EXPECT_EQ(std::ranges::count(game->Sounds(), "customer_angry"), 2);
}

TEST_F(Patience, NeverRunsOutOnABeginner) {
  level.id = 5;
  Open();
  CustomerController& customer = Seat(0, {kToast});
  game->Wait(kPatience + 5);
  EXPECT_TRUE(customer.IsWaiting());

  // The level is still 5; only the player's progress differs from the first half.
  WinUpTo({1, 5});
  Open();
  Seat(0, {kToast});
  game->Wait(kPatience + 1);
  EXPECT_EQ(Tally().totalUnservedCustomer, 1);
}

TEST_F(Patience, StandsFullUnderAPuddingForNewcomersToo) {
  Open();
  // A share of 0.2 leaves 6 of the 30 seconds, so the pudding has to refill this customer as well
  // as stop the countdown.
  CustomerController& early = Seat(0, {kToast}, 0.2f);
  Customers().OnPuddingActive();
  CustomerController& late = Seat(1, {kToast});
  game->Wait(5);
  EXPECT_EQ(early.RemainTime(), kPatience);
  EXPECT_EQ(late.RemainTime(), kPatience);
  Customers().OnPuddingDeactive();
  game->Wait(5);
  EXPECT_NEAR(late.RemainTime(), kPatience - 5, 0.1);
}

TEST_F(Patience, AsksForOneIceCreamEachTimeItFallsBelowHalf) {
  Open();
  int asked = 0;
  Tally().iceCreamWanted.Connect(Tally(), [&](CustomerController&) { ++asked; });
  CustomerController& customer = Seat(0, {kToast});
  game->Wait(20);
  EXPECT_EQ(asked, 1);
  customer.OnIceCreamActive();
  ASSERT_TRUE(game->WaitUntil([&] { return !customer.IsActive(); }, 60));
  EXPECT_EQ(asked, 2);

  // Eleven more visits must bring back someone from the pool.
  for (int visit = 0; visit < 11; ++visit) {
    // A share of 0.01 starts below half, so each visit should ask once: 2 and 11 make 13. A reused
    // customer who still counted as having asked would leave the total short.
    CustomerController& next = Seat(0, {kToast}, 0.01f);
    game->WaitUntil([&] { return !next.IsActive(); });
  }
  EXPECT_EQ(asked, 13);
}

TEST_F(Patience, ASecondChanceRefillsThoseWhoWaitButServesNobodyWhoHasGotUp) {
  Open();
  CustomerController& staying = Seat(0, {kToast}, 0.3f);
  CustomerController& leaving = Seat(1, {kCoffee}, 0.01f);
  ASSERT_TRUE(game->WaitUntil([&] { return leaving.IsLeaving(); }));
  for (CustomerController* customer : Customers().ActiveCustomers()) customer->OnUseSecondChance();
  EXPECT_EQ(staying.RemainTime(), kPatience);
  // Only the leaving customer ordered coffee, so a true answer would mean that the second chance
  // had brought them back to waiting.
  EXPECT_FALSE(Customers().CheckFood(kCoffee));
}

}  // namespace
}  // namespace dravola
