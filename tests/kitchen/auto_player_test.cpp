/*
 * Lets the automatic player work through levels and checks its result, its pace and what it
 * wastes. Most tests open a level without customers of its own, seat the ones they need and let
 * Play call Act until the room is empty. LevelTally then tells which dishes were served, burned or
 * thrown away. The last test repeats this for the whole menu of each listed restaurant.
 */
#include "autoplay/auto_player.h"

#include <set>

#include "driver/commands.h"
#include "engine/scene/stage.h"
#include "game/dining/customers/customer_factory.h"
#include "game/dining/food/food_factory.h"
#include "game/kitchen/kitchen.h"
#include "game/kitchen/plates/serve_plate_controller.h"
#include "support/level_test.h"

namespace dravola {
namespace {

using Outcome = AutoPlayer::Outcome;

class AutoPlayerTest : public LevelTest {
 protected:
  // The frames of the presses from now on.
  const std::vector<std::int64_t>& RecordPresses() {
    // Connected with the active scene, so a test that starts another level calls this again. The
    // list is the fixture's own and goes on growing, and a test clears it where its count should
    // begin.
    Input::Instance().pressed.Connect(ActiveScene(), [this](Vec2) { presses.push_back(Time::Frame()); });
    return presses;
  }

  // A level with all its dishes unlocked, to which nobody comes but those whom the test seats.
  void StartEmptyLevel(int chapter) {
    // A limit of 999 customers keeps the few that a test seats from ending the level, and without
    // a condition no mishap can break one.
    StartLevel({chapter, 1}, [](LevelData& level) {
      level.id = 99;
      level.limitType.fill(static_cast<int>(LimitKind::Customers));
      level.limit.fill(999);
      level.conditionType.fill(static_cast<int>(ConditionKind::None));
      level.waves = {"1", "1", "1"};
    });
    WaitForPlay();
    // Customers may have come in before the spawning stops, so the room must empty before the test
    // begins.
    CustomerFactory::Instance().StopSpawn();
    game->WaitUntil(IsRoomEmpty);
  }

  // Until the room is empty. Nobody loses patience.
  void Play(AutoPlayer& player) {
    // The condition does the work: each time it is asked, it renews everyone's patience, lets the
    // player act and then looks at the room.
    const auto isDone = [&player] {
      for (CustomerController* customer : CustomerFactory::Instance().ActiveCustomers())
        customer->ResetStatusCustomer();
      player.Act();
      return IsRoomEmpty();
    };
    // A failed assertion here leaves only Play; the calling test runs on to its own checks.
    ASSERT_TRUE(game->WaitUntil(isDone, 120));
  }

  static bool IsRoomEmpty() { return CustomerFactory::Instance().ActiveCustomers().empty(); }

  std::vector<std::int64_t> presses;
};

TEST_F(AutoPlayerTest, TheDriversCommandFollowsANewPlayersTutorialAndWins) {
  Launch();
  Press("play");
  EXPECT_EQ(RunCommand(*game, "autoplay"), R"({"ok":true,"won":true})");
  EXPECT_TRUE(game->CanTap("win/continue"));
}

TEST_F(AutoPlayerTest, TheIdlePlayerDeclinesTheRescueAndLoses) {
  StartLevel({1, 8});
  EXPECT_EQ(AutoPlayer(*game, kIdlePlayer).PlayLevel(), Outcome::Lost);
  EXPECT_TRUE(LevelTally::Instance().servedFoods.empty());
  // No bonus time in the score shows that the rescue was not taken.
  EXPECT_EQ(Controller().Score().bonusTime, 0);
}

TEST_F(AutoPlayerTest, EachPlayerKeepsToItsPaceAndTheCasualOneCooksNothingAhead) {
  for (const PlayerSkill& skill : {kSkilledPlayer, kCasualPlayer}) {
    SCOPED_TRACE(skill.name);
    StartEmptyLevel(1);
    presses.clear();
    RecordPresses();
    AutoPlayer player(*game, skill);
    // The comma runs Act and then yields false, so the wait lasts its full length. With nobody
    // seated, a press in this time can only be cooking ahead.
    game->WaitUntil([&player] { return player.Act(), false; }, 20);
    EXPECT_EQ(presses.empty(), !skill.cooksAhead);

    presses.clear();
    const auto& customer = CustomerFactory::Instance().PlaceCustomer({.seat = 1, .orders = {1000, 1115, 1165}});
    game->WaitUntil([&] { return player.Act(), customer.IsWaiting(); });
    const std::int64_t orderedAt = Time::Frame();
    Play(player);

    ASSERT_EQ(LevelTally::Instance().servedFoods.size(), 3);
    // Frames become seconds at 60 a second, and 1e-4 allows for rounding. A player with 4 taps a
    // second, say, would need at least 15 frames between presses.
    EXPECT_GE((presses.front() - orderedAt) / 60.0, skill.noticeSeconds - 1e-4);
    for (std::size_t i = 1; i < presses.size(); ++i) {
      EXPECT_GE((presses[i] - presses[i - 1]) / 60.0, 1 / skill.tapsPerSecond - 1e-4);
    }
  }
}

TEST_F(AutoPlayerTest, ItBinsADishOnlyWhenItsPlateIsNeeded) {
  StartEmptyLevel(1);
  // Every plate holds a dish that nobody orders, so one must be cleared for the 1105. Exactly one
  // 1130 in throwFoods shows that the others were left alone.
  for (auto* plate : FindOnStage<Kitchen>()->Plates()) plate->StoreCookedFood(1130);
  AutoPlayer player(*game, kCasualPlayer);
  CustomerFactory::Instance().PlaceCustomer({.seat = 1, .orders = {1105}});
  Play(player);
  EXPECT_EQ(LevelTally::Instance().servedFoods, std::vector{1105});
  EXPECT_EQ(LevelTally::Instance().throwFoods, std::vector{1130});
}

// The parameter is the restaurant's number.
class EveryKitchenTest : public AutoPlayerTest, public testing::WithParamInterface<int> {};

TEST_P(EveryKitchenTest, EveryDishIsMadeAndServedWithNothingWasted) {
  for (const auto& [upgrades, skill] : {std::pair{1, kCasualPlayer}, {3, kSkilledPlayer}}) {
    SCOPED_TRACE(skill.name);
    // Only the first round has no game yet. The second goes on in the same one, with higher
    // upgrades.
    if (!game) Reach({GetParam(), 1});
    UpgradeRestaurant(GetParam(), upgrades);
    StartEmptyLevel(GetParam());
    std::vector<int> menu;
    for (const FoodBase& dish : FoodFactory::Instance().Dishes()) {
      if (dish.isOrdered) menu.push_back(dish.foodId);
    }

    AutoPlayer player(*game, skill);
    // Each round seats up to three customers with up to two dishes each, taken from the end of the
    // list, and Play serves them before the next round. Seven dishes make one round of 2, 2 and 2,
    // and another of 1.
    for (std::vector<int> left = menu; !left.empty(); Play(player)) {
      for (int seat = 0; seat < 3 && !left.empty(); ++seat) {
        const auto first = left.end() - std::min<std::ptrdiff_t>(2, std::ssize(left));
        CustomerFactory::Instance().PlaceCustomer({.seat = seat, .orders = {first, left.end()}});
        // Erased only after the customer is placed, because the order is built from these
        // iterators.
        left.erase(first, left.end());
      }
    }

    const LevelTally& tally = LevelTally::Instance();
    // Dishes may be served in another order than the menu's, but each must come as often as it was
    // ordered; a multiset compares just that.
    EXPECT_EQ(std::multiset(tally.servedFoods.begin(), tally.servedFoods.end()),
              std::multiset(menu.begin(), menu.end()));
    EXPECT_EQ(tally.burnedFoods, std::vector<int>());
    EXPECT_EQ(tally.throwFoods, std::vector<int>());
  }
}

INSTANTIATE_TEST_SUITE_P(Restaurant, EveryKitchenTest,
                         testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 51, 52),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace dravola
