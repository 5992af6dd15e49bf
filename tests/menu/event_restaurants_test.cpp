/*
 * Follows the two event restaurants through their weekly round: introduction, three open days,
 * levels, boxes and the fresh start. Time passes only through ComeBackAfter, which moves the clock
 * and restarts the game, so the menu works out afresh what is open. Wins are mostly written
 * straight into the event store, and one test plays each level through with the auto player. The
 * checks read the menu's buttons, the panel stack, the store and the analytics events.
 */
#include "autoplay/auto_player.h"
#include "game/foundation/player/event_data_controller.h"
#include "game/menu/event_restaurants/event_restaurant.h"
#include "game/menu/levels/level_map.h"
#include "support/restaurant_test.h"

namespace dravola {
namespace {

constexpr double kDay = DateTime::kSecondsPerDay;
// More than a stamp loses by being stored as a float.
constexpr double kLeeway = 100;

class EventRestaurantsTest : public RestaurantTest {
 protected:
  void SetUp() override { LaunchMenu({1, 3}); }

  static EventDataController& Store() { return EventDataController::Instance(); }
  static LevelMap& Map() { return *FindOnStage<LevelMap>(); }

  // Marks levels 1 to lastLevel as won in the store, without playing them.
  static void Win(int chapter, int lastLevel) {
    for (int level = 1; level <= lastLevel; ++level) Store().SetLevelState(chapter, level, 1);
  }

  // Quits, and comes back to the menu that much later.
  void ComeBackAfter(double seconds) {
    // The clock moves before the restart, so that the game loads the player at the later time.
    game->JumpClock(seconds);
    game->Restart();
    LoadPlayer();
    Arrive();
  }

  void OpenBarbecue(int levelsWon) {
    ComeBackAfter(3 * kDay + kLeeway);
    // Recorded before the map is opened from the preview, so that the map comes up with these
    // levels already won.
    Win(51, levelsWon);
    Press("event_preview/play");
    game->Wait(1);
  }
};

TEST_F(EventRestaurantsTest, EachIsIntroducedOnceAndOpensThreeDaysInSeven) {
  // A hundred seconds short of three days, so the barbecue is still shut; the next visit, 200
  // seconds later, is a hundred past them.
  ComeBackAfter(3 * kDay - kLeeway);
  EXPECT_FALSE(game->CanTap("event_bbq"));

  ComeBackAfter(2 * kLeeway);
  EXPECT_EQ(Stack(), std::vector{UIType::EventRewardPanel});
  EXPECT_TRUE(Shows("Backyard Barbecue"));
  game->Back();
  ExpectClosable("event_bbq", "event_restaurant/close", UIType::EventDetailPanel);
  EXPECT_FALSE(game->CanTap("event_italy"));
  Win(51, 5);
  // Gives the second round something to clear, together with the five wins above.
  EventRestaurant::Of(51).MarkBoxTaken();

  ComeBackAfter(3600 + kLeeway);
  EXPECT_TRUE(Stack().empty());
  // Little more than an hour of the 72 has gone, which leaves 70 hours and fifty-odd minutes. The
  // last digit is left out, as the stored stamp is not exact.
  EXPECT_TRUE(Shows("70h 5"));

  ComeBackAfter(4 * kDay);
  EXPECT_TRUE(Shows("Pizzeria Bella Vista"));
  Press("event_preview/close");
  EXPECT_FALSE(game->CanTap("event_bbq"));
  EXPECT_TRUE(game->CanTap("event_italy"));

  // The barbecue's week is over and it opens again, with its wins and its box cleared, while the
  // pizzeria's three days have run out.
  ComeBackAfter(3 * kDay + kLeeway);
  EXPECT_TRUE(game->CanTap("event_bbq"));
  EXPECT_FALSE(game->CanTap("event_italy"));
  EXPECT_EQ(Store().GetLevelState(51, 1), 0);
  EXPECT_FALSE(EventRestaurant::Of(51).IsBoxTaken());
}

TEST_F(EventRestaurantsTest, ALevelIsPlayedOnceAndTheMapIsThereAgainAfterIt) {
  OpenBarbecue(2);
  Press("level_1");
  // Level 1 has been won, so it can be picked but not played again.
  EXPECT_FALSE(game->CanTap("levels/play"));
  ExpectClosable("key_box", "event_preview/close", UIType::EventRewardPanel);
  Press("level_3");
  game->Wait(1);
  Press("levels/play");
  // The back key right after play must not call off the way to the kitchen.
  game->Back();
  ASSERT_TRUE(Reaches("Restaurant51"));
  EXPECT_EQ(Data().Energy(), 4);
  EXPECT_EQ(UserProperty("current_level"), "51_3");
  // Each tap on the box counts, the two that showed its preview too.
  EXPECT_EQ(Events("event_bbq"), (std::vector<std::string>{R"({"action":"completed"})", R"({"action":"completed"})",
                                                           R"({"action":"play"})"}));

  game->Wait(2);
  // Stands in for winning the level just entered; on arrival the map opens by itself with level 4
  // chosen.
  Win(51, 3);
  Arrive();
  EXPECT_EQ(Stack(), std::vector{UIType::EventDetailPanel});
  EXPECT_EQ(Levels().currentLevel->id, 4);
}

TEST_F(EventRestaurantsTest, BothArePlayedToTheirLastBoxAndStartOverAWeekLater) {
  ComeBackAfter(7 * kDay + kLeeway);
  // Both restaurants are new to this player, so there are two previews to close.
  for (int introduction = 0; introduction < 2; ++introduction) Press("event_preview/close");
  const auto waitForTheMap = [this] {
    ASSERT_TRUE(Reaches("MainMenu"));
    game->Wait(3);
  };

  for (const EventRestaurant& restaurant : EventRestaurant::All()) {
    Press(restaurant.analyticsName);
    for (int level = 1; level <= Store().GetTotalLevelsPerRestaurant(restaurant.id); ++level) {
      game->Wait(2);
      Press("levels/play");
      ASSERT_TRUE(Reaches(Store().GetGamePlayScene(restaurant.id)));
      ASSERT_EQ(AutoPlayer(*game, kSkilledPlayer).PlayLevel(), AutoPlayer::Outcome::Won)
          << restaurant.id << "-" << level;
      Press("event_win/continue");
      // An interstitial may or may not come after a level, so it is closed only if it is there.
      if (game->CanTap("advert/close")) CloseAdvert();
      waitForTheMap();
      // A box is due after each fifth level: 5, 10 and so on.
      if (level % 5 != 0) continue;
      Press("key_box");
      Press("reward/claim");
    }
    Press("event_restaurant/close");
    game->Wait(2);
    // With the last box taken, the restaurant leaves the menu before its days are up.
    EXPECT_FALSE(game->CanTap(restaurant.analyticsName));
  }
  EXPECT_EQ(Data().Ruby(), 3 * 50);

  ComeBackAfter(7 * kDay);
  for (const EventRestaurant& restaurant : EventRestaurant::All()) {
    EXPECT_TRUE(game->CanTap(restaurant.analyticsName));
    EXPECT_EQ(Store().GetLevelState(restaurant.id, 1), 0);
  }
}

TEST_F(EventRestaurantsTest, ABoxPaysOnceAndShowsTheNextLevels) {
  OpenBarbecue(5);
  // Five quick taps must open one reward: a single claim leaves the map alone on the stack, though
  // analytics counts all five.
  for (int tap = 0; tap < 5; ++tap) game->Tap("key_box");
  Press("reward/claim");
  game->Wait(1);
  EXPECT_EQ(Stack(), std::vector{UIType::EventDetailPanel});
  EXPECT_EQ(Data().GetItemQuantity(ItemType::Second_Chance), 3);
  EXPECT_TRUE(Data().IsUnlimitedEnergy());
  EXPECT_EQ(Events("event_bbq"), std::vector<std::string>(5, R"({"action":"completed"})")) << "one for each tap";
  // Taking the box brings the next levels onto the map, up to 10, and level 6 is chosen.
  EXPECT_NE(Map().GetLevelBtn(10), nullptr);
  EXPECT_EQ(Levels().currentLevel->id, 6);
}

TEST_F(EventRestaurantsTest, TheLastBoxIsNotLostByClosingTheMapEarly) {
  OpenBarbecue(10);
  // The map is closed with the box still untaken, so the button must remain on the menu.
  game->Back();
  game->Wait(2);
  Press("event_bbq");
  Press("key_box");
  // The back key straight after the tap must not lose the reward, which is still there to claim.
  game->Back();
  Press("reward/claim");
  game->Wait(2);
  EXPECT_TRUE(Stack().empty());
  EXPECT_EQ(Data().Ruby(), 50);
  EXPECT_FALSE(game->CanTap("event_bbq"));
}

}  // namespace
}  // namespace dravola
