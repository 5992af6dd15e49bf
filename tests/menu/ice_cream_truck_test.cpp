/*
 * Checks the ice-cream truck from the player's side: the test writes stock, time stamp, wait and
 * truck level straight into the player's record, opens the menu, presses named buttons, then reads
 * back stock, pop-up stack and logged events. The record sits in one shared DataController, so a
 * test prepares the player first and sets its own values after that. Hints are steered through the
 * tutorial list, where an id that is present counts as seen.
 */
#include "game/menu/truck/ice_cream_truck.h"

#include "engine/scene/stage.h"
#include "game/foundation/catalogue/item_type.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/remote/live_event_data.h"
#include "game/menu/daily/daily_calendar.h"
#include "game/menu/main_menu_controller.h"
#include "game/menu/map/restaurant_collection.h"
#include "game/menu/zones/zones.h"
#include "platform/settings.h"
#include "support/menu_test.h"

namespace dravola {
namespace {

using ice_cream_truck::State;
using ice_cream_truck::Stock;

DataController& Player() { return DataController::Instance(); }
// Stock has no setter here, so the difference is added, and it may be negative: going from 15 to
// 12 adds -3.
void SetStock(int stock) { Player().AddItem(ItemType::IceCream, stock - Stock()); }

class IceCreamTruck : public MenuTest {
 protected:
  // The menu has to be entered first, as the map is asked of its controller. The jump then brings
  // the truck to where it can be pressed, whichever restaurant the map opened on.
  void VisitTruck() {
    EnterMenu();
    RestaurantCollection& map = MainMenuController::Instance().Map();
    map.JumpTo(map.TruckStop());
    Press("truck");
  }

  // Adds the ids of the claim and upgrade hints, so that neither pops up over the buttons that a
  // test is about to press.
  void PrepareRegular() {
    PreparePlayer({3, 5});
    Player().GetTutorialData().insert(Player().GetTutorialData().end(), {102001, 102002});
  }

  // An empty truck whose batch is ready, with one of its hints still to come.
  void PrepareABatchWithItsHint(int hint) {
    PrepareRegular();
    std::erase(Player().GetTutorialData(), hint);
    SetStock(0);
    Player().SetIceCreamDuration(0);
  }
};

// On the narrowest window, a map that opens on any of its restaurants shows the truck whole.
using TruckPlace = GameTest;

TEST_F(TruckPlace, ItParksInViewOfEveryRestaurantThatTheMapOpensOn) {
  constexpr Rect kTruck{{-160, -290}, {160, 20}};
  LaunchEmpty();
  for (std::size_t zone = 0; zone < zones::kCount; ++zone) {
    auto& map = ActiveScene().Add<RestaurantCollection>(static_cast<int>(zone));
    game->Step();
    for (int id = zones::All()[zone].firstRestaurant; id <= zones::All()[zone].lastRestaurant; ++id) {
      map.JumpTo(*map.GetRestaurantById(id));
      const Rect truck = map.TruckStop().WorldTransform().Bounds(kTruck);
      // The intersection equals the truck's own rectangle only when no part of it lies outside the
      // visible area; a truck cut off at an edge gives a smaller one.
      EXPECT_EQ(truck.Intersection(VisibleArea()), truck) << "restaurant " << id;
    }
    // The old map goes before the next zone's is added, so that two maps do not stand in the scene
    // together.
    map.Destroy();
    game->Step();
  }
}

TEST_F(IceCreamTruck, AClaimTopsTheStockUpAndNeverLowersIt) {
  struct Case {
    int level, before, after;
  };
  PrepareRegular();
  // At level 0 a claim adds 3, so 12 becomes 15, but 13 also stops at 15. Level 2 adds 7 (1 to 8)
  // and level 4 fills an empty truck with 15. A stock of 20, already above the limit, stays as it
  // is.
  for (const Case& test : {Case{0, 12, 15}, Case{0, 13, 15}, Case{2, 1, 8}, Case{4, 0, 15}, Case{1, 20, 20}}) {
    Player().SetIceCreamTimeLevel(test.level);
    SetStock(test.before);
    ice_cream_truck::Claim();
    EXPECT_EQ(Stock(), test.after) << test.before;
  }
}

TEST_F(IceCreamTruck, TheWaitRunsOnAwayFromTheMenuButNotBackwards) {
  PrepareRegular();
  SetStock(0);
  // The wait of 100 seconds began 300 seconds ago, so it ran out before the menu was opened and
  // the batch can be claimed on arrival.
  Player().SetIceCreamTimeStamp(UtcStamp() - 300);
  Player().SetIceCreamDuration(100);
  VisitTruck();
  Press("ice_cream/claim");
  EXPECT_EQ(Stock(), 3);
  EXPECT_FALSE(game->CanTap("ice_cream/claim"));

  // The claim starts a wait of 10800 seconds. Setting the clock back a day must not lengthen it:
  // after ten more seconds of play 10790 are left, not a day more.
  game->JumpClock(-86400);
  game->Wait(10);
  EXPECT_NEAR(ice_cream_truck::SecondsLeft(), 10790, 1);
  // With the stock at its limit, a finished wait gives the state Full rather than a batch to
  // claim.
  SetStock(15);
  game->JumpClock(10800);
  game->Wait(0.1);
  EXPECT_EQ(ice_cream_truck::CurrentState(), State::Full);
  EXPECT_FALSE(game->CanTap("ice_cream/claim"));
}

TEST_F(IceCreamTruck, UpgradesCostRubiesUpToTheTopLevel) {
  PrepareRegular();
  // One ruby short of the first price, 50. The attempt has to lead to the shop and leave both
  // rubies and level as they were.
  Player().SetRuby(49);
  VisitTruck();
  Press("ice_cream/upgrade");
  Press("truck_upgrade/buy");
  EXPECT_EQ(Stack().back(), UIType::ShopPanel);
  EXPECT_TRUE(game->CanTap("shop/rubies/rubies1/buy"));
  Press("shop/close");
  EXPECT_EQ(Player().Ruby(), 49);
  EXPECT_EQ(Player().IceCreamTimeLevel(), 0);

  // The exact sum of the four prices, 370, so a wrong price at any level would leave rubies over
  // or stop the upgrades early.
  Player().SetRuby(50 + 70 + 100 + 150);
  for (int level = 1; level <= 4; ++level) Press("truck_upgrade/buy");
  game->Wait(5);
  EXPECT_EQ(Player().Ruby(), 0);
  EXPECT_EQ(Player().IceCreamTimeLevel(), 4);
  EXPECT_FALSE(game->CanTap("truck_upgrade/buy"));
  Press("truck_upgrade/close");
  Press("ice_cream/close");
  EXPECT_TRUE(Stack().empty());

  EXPECT_EQ(Events("spend_virtual_currency").size(), 4);
  EXPECT_EQ(Events("spend_virtual_currency").back(),
            R"({"virtual_currency_name":"ruby","value":150,"item_name":"upgrade_icecream"})");
}

TEST_F(IceCreamTruck, AnOlderRecordStartsAFreshWaitAndKeepsItsUpgradeHintSeen) {
  PrepareRegular();
  // The hint's id is missing from the record while the old setting says that it was shown. The
  // setting has to be carried over, or the hint would come up again after the claim.
  std::erase(Player().GetTutorialData(), 102002);
  Settings::Instance().SetInt("has_display_icecream_upgrade_tut", 1);
  // A stamp and a duration that are both 0 stand for a record with no wait in it. It gets a first
  // wait of 1800 seconds instead of a batch that is ready at once.
  Player().SetIceCreamTimeStamp(0);
  Player().SetIceCreamDuration(0);
  SetStock(0);
  EXPECT_EQ(ice_cream_truck::SecondsLeft(), 1800);
  VisitTruck();
  EXPECT_FALSE(game->CanTap("ice_cream/claim"));

  Player().SetIceCreamDuration(0);
  Press("ice_cream/claim");
  EXPECT_EQ(Stock(), 3);
  EXPECT_FALSE(game->CanTap("hint/target"));
  // Exactly one: the id has been added, and not a second time by the claim.
  EXPECT_EQ(std::ranges::count(Player().GetTutorialData(), 102002), 1);
}

// As the menu's other hints: one gives way to a pop-up that comes over the counter, and the back key is the pop-up's.
TEST_F(IceCreamTruck, ItsUpgradeHintWaitsForAPopupThatOpensOverIt) {
  PrepareABatchWithItsHint(102002);
  VisitTruck();
  Press("ice_cream/claim");
  ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("hint/target"); }, 2));
  ExpectTheHintToGiveWayToAMessage(Tr("truck_upgrade_hint").Resolve(), 0.5);
  Press("hint/target");
  EXPECT_EQ(Stack(), (std::vector{UIType::IceCreamPanel0, UIType::IceCreamPanel1}));
  EXPECT_EQ(Events("tut_icecream_upgrade").size(), 1);
}

// The claim hint's batch is a welcome present; a player who claims before it shows has had it.
TEST_F(IceCreamTruck, AClaimBeforeItsHintIsTheOnlyOne) {
  PrepareABatchWithItsHint(102001);
  EnterMenu();
  RestaurantCollection& map = MainMenuController::Instance().Map();
  map.JumpTo(map.TruckStop());
  // Polls for the button and taps it as soon as it answers, here and at the counter, so that the
  // claim gets in before the hint.
  ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("truck"); }, 5));
  game->Tap("truck");
  ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("ice_cream/claim"); }, 1));
  game->Tap("ice_cream/claim");
  game->Wait(2);
  // One batch at level 0. Had the hint come after all and given its present too, the stock would
  // be higher.
  EXPECT_EQ(Stock(), 3);
  EXPECT_FALSE(game->CanTap("hint/target"));
  EXPECT_EQ(std::ranges::count(Player().GetTutorialData(), 102001), 1);
}

TEST_F(IceCreamTruck, ThreeHintsIntroduceItOnce) {
  PreparePlayer({3, 4});
  std::erase_if(Player().GetTutorialData(), [](int id) { return id >= 102000 && id <= 102002; });
  SetStock(0);
  // Lets the pop-ups that come earlier in the chain have their turn.
  const auto winUntilHinted = [this] {
    // Wins again for up to six visits and stops at the first that shows the hint's text. Six
    // visits without it count as no hint, which the last check of the test relies on.
    for (int visit = 0; visit < 6 && !Shows("ice-cream truck"); ++visit) ArriveWithWin({3, 5});
    return Shows("ice-cream truck");
  };
  // The daily calendar is claimed and both events are switched off, so that they do not take the
  // hint's turn.
  daily_calendar::RecordClaim();
  OrangeHarvestDataController::Instance().schedule.active = false;
  EventPassDataController::Instance().schedule.active = false;
  ASSERT_TRUE(winUntilHinted());
  // Pressing one hint's target leads to the next hint, so the order of the names matters: truck,
  // claim, upgrade.
  for (const char* event : {"tut_icecream_truck", "tut_icecream_claim", "tut_icecream_upgrade"}) {
    Press("hint/target");
    EXPECT_EQ(Events(event).size(), 1) << event;
  }
  EXPECT_EQ(Stock(), 3);
  EXPECT_EQ(Stack(), (std::vector{UIType::IceCreamPanel0, UIType::IceCreamPanel1}));
  game->Back();
  game->Back();
  EXPECT_TRUE(Stack().empty());
  EXPECT_FALSE(winUntilHinted());
}

}  // namespace
}  // namespace dravola
