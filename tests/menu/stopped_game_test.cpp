// What the player has been shown as theirs is in the record that the next start reads, however the game stopped:
// paid once, never twice, never lost.
#include <numeric>

#include "game/foundation/player/player_classify_controller.h"
#include "game/foundation/scenes/scene_controller.h"
#include "game/foundation/scenes/scene_names.h"
#include "game/guidance/hints/hint_ids.h"
#include "game/menu/daily/daily_calendar.h"
#include "game/menu/daily/daily_reward_controller.h"
#include "game/menu/zones/zones.h"
#include "game/online/adverts/ads_controller.h"
#include "game/shop/piggy/piggy_bank.h"
#include "platform/settings.h"
#include "support/level_test.h"
#include "support/restaurant_test.h"

namespace dravola {
namespace {

using Exit = Driver::Exit;

DataController& Data() { return DataController::Instance(); }

// What a reward can add to.
struct Holdings {
  int gold = 0;
  int rubies = 0;
  int boosters = 0;
  int unlimitedSeconds = 0;  // in whole minutes

  static Holdings Now() {
    const GameData& record = Data().GetGameData();
    const int boosters = std::accumulate(record.itemStates.begin(), record.itemStates.end(), 0,
                                         [](int sum, const ItemState& item) { return sum + item.quantity; });
    // The menu counts unlimited energy down by the second.
    return {record.gold, record.ruby, boosters, (record.unlimitedEnergyTime + 59) / 60 * 60};
  }
  Holdings With(const Reward& reward) const {
    int added = 0;
    for (const Items& item : reward.items) added += item.itemQuantity;
    return {gold + reward.gold, rubies + reward.rubies, boosters + added, unlimitedSeconds + reward.energyMinutes * 60};
  }
  bool operator==(const Holdings&) const = default;
};

void PrintTo(const Holdings& held, std::ostream* out) {
  *out << held.gold << " gold, " << held.rubies << " rubies, " << held.boosters << " boosters, "
       << held.unlimitedSeconds << " s unlimited";
}

class StoppedWin : public LevelTest {
 protected:
  StoppedWin() { options.utcOffsetHours = -1; }
  // For a player whom the advert rules never spare, so that the win panel offers its video.
  static void OfferVideos() {
    for (AdsFullCondition& rule : PlayerClassifyController::Instance().playerClassifyData.adsFullConditions) {
      rule = {.Chap = 0, .Level = 0, .PauseCount = 0, .FailCount = 0, .WinCount = 0, .TimeCheck = 0};
    }
    AdsController::Instance().InitAds();
  }
};

// A level won, and the game stopped at each instant from the win to the menu's collection.
TEST_F(StoppedWin, TheWinIsCollectedOnceWithItsEnergyPoint) {
  constexpr LevelId kLevel{1, 5};
  struct Instant {
    const char* name;
    std::function<void()> reach;
    int goldTimes;
  };
  const std::vector<Instant> instants{
      {"as the win panel opens", [] {}, 1},
      {"after the video doubled the gold",
       [this] {
         Press("win/double");
         WatchAdvert();
         game->Wait(0.5);
       },
       2},
      {"just after Continue",
       [this] {
         ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("win/continue"); }, 10));
         game->Tap("win/continue");
         game->Wait(0.1);
       },
       1},
      {"in the menu, before it collects",
       [this] {
         ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("win/continue"); }, 10));
         game->Tap("win/continue");
         ASSERT_TRUE(game->WaitUntil([this] { return game->Scene() == scene::kMainMenu; }, 10));
         game->Wait(0.3);
       },
       1},
  };
  for (const Exit exit : {Exit::Quit, Exit::Kill}) {
    for (const Instant& instant : instants) {
      const std::string trace = instant.name + std::string(exit == Exit::Quit ? ", quit" : ", killed");
      SCOPED_TRACE(trace);
      game.reset();
      options.dataFolder = scratch / trace;
      Reach(kLevel);
      SeeMenuHints();
      daily_calendar::RecordClaim();
      Data().SetEnergy(2);
      if (instant.goldTimes == 2) OfferVideos();
      const int gold = Data().Gold();
      const int xp = Data().Experience() + Catalogue().GetLevelData(kLevel.chapter, kLevel.level).GetRewardExperience();
      StartLevel(kLevel);
      WinLevel();
      const int pay = Catalogue().collectedGold;
      ASSERT_GT(pay, 0);
      instant.reach();

      StartAgain(exit);
      EXPECT_EQ(Data().GetLevelState(kLevel.chapter, kLevel.level), 1);
      EXPECT_EQ(Data().Gold(), gold + pay * instant.goldTimes);
      EXPECT_EQ(Data().Experience(), xp);
      EXPECT_EQ(Data().Energy(), 3);

      StartAgain(Exit::Kill);
      EXPECT_EQ(Data().GetLevelState(kLevel.chapter, kLevel.level), 1) << "collected twice";
      EXPECT_EQ(Data().Gold(), gold + pay * instant.goldTimes) << "paid twice";
    }
  }
}

class StoppedMenu : public RestaurantTest {
 protected:
  StoppedMenu() { options.utcOffsetHours = -1; }

  // Wins 1-3 one point short of the next player level, with the first restaurant's hint still to come; answers the
  // rubies from before the level-up.
  int ArriveWithALevelUp() {
    PreparePlayer({1, 2});
    daily_calendar::RecordClaim();
    std::erase(Data().GetTutorialData(), hint_id::kFirstRestaurant);
    Data().AddExperience(Data().GetLevelUpExperience() - Data().GetRemainExperience() - 1);
    const int rubies = Data().Ruby();
    ArriveWithWin({1, 3});
    return rubies;
  }

  bool ShowsHint() { return game->CanTap("hint/target"); }
};

// And the visit's pop-up chain goes on after it: here, to the first restaurant's hint.
TEST_F(StoppedMenu, TheLevelUpPopupComesBackUntilItsRubiesArePaidAndWhatFollowsItComesOnce) {
  for (const Exit exit : {Exit::Quit, Exit::Kill}) {
    SCOPED_TRACE(exit == Exit::Quit ? "quit" : "killed");
    const int rubies = ArriveWithALevelUp();
    ASSERT_EQ(Stack(), std::vector{UIType::LevelUpPanel});

    StartAgain(exit);
    EXPECT_EQ(Data().Ruby(), rubies);
    ASSERT_EQ(Stack(), std::vector{UIType::LevelUpPanel});
    EXPECT_FALSE(ShowsHint());
    Press("level_up/claim");
    EXPECT_EQ(Data().Ruby(), rubies + 3);
    EXPECT_TRUE(game->WaitUntil([this] { return ShowsHint(); }, 5));

    StartAgain(Exit::Kill);
    EXPECT_EQ(Data().Ruby(), rubies + 3);
    EXPECT_NE(Stack(), std::vector{UIType::LevelUpPanel});
    EXPECT_FALSE(ShowsHint());
  }
}

// The level-up's claim runs the chain a moment later; a game that stops in that moment has it at the next start.
TEST_F(StoppedMenu, ALevelUpClaimedJustBeforeTheGameStopsStillLeadsToTheRestOfItsChain) {
  const int rubies = ArriveWithALevelUp();
  ASSERT_EQ(Stack(), std::vector{UIType::LevelUpPanel});
  game->Tap("level_up/claim");
  game->Wait(0.5);
  ASSERT_FALSE(ShowsHint());

  StartAgain(Exit::Kill);
  EXPECT_EQ(Data().Ruby(), rubies + 3);
  EXPECT_TRUE(Stack().empty());
  EXPECT_TRUE(game->WaitUntil([this] { return ShowsHint(); }, 5));

  StartAgain(Exit::Kill);
  EXPECT_EQ(Data().Ruby(), rubies + 3);
  EXPECT_FALSE(ShowsHint());
}

// The rest of a win's chain comes at the next start when the game stopped on one of its pop-ups: what was shown does
// not come again, what followed comes in its turn, and once the chain has ended nothing of it comes back.
TEST_F(StoppedMenu, TheRestOfAWinsChainComesOnceAtTheNextStartAfterAStopOnOneOfItsPopups) {
  // Two holidays whose windows hold the day of the test, open to a player who has won level 1-8.
  const std::map<std::string, std::string> twoHolidays{
      {"text/event_data.json",
       R"({"womenday": {"eventPack": true, "timeStart": "2026/3/1", "timeEnd": "2026/4/1", "chapter": 1, "level": 8},)"
       R"( "easterday": {"eventPack": true, "timeStart": "2026/3/1", "timeEnd": "2026/4/1", "chapter": 1, "level": 8}})"}};
  struct Stop {
    const char* name;
    std::map<std::string, std::string> assets;
    std::function<void()> prepare;
    std::vector<UIType> stoppedOn;
    // Alone on the screen at the next start. Nothing is at the start after that: the chain's end, and a stop on its
    // last pop-up, leave nothing to come.
    std::vector<UIType> next;
  };
  const auto fillPiggyBank = [] {
    WinUpTo({1, 8}, 2);
    while (FeedPiggyBank() > 0) continue;
  };
  const std::vector<Stop> stops{
      {"on the full piggy bank, which leads to the level map",
       {},
       fillPiggyBank,
       {UIType::PiggybankPanel},
       {UIType::SelectLevelPanel}},
      {"on the first of two holiday packs, which leads to the second and not to the level map",
       twoHolidays,
       [] {},
       {UIType::WomenDayPackPanel},
       {UIType::EasterDayPackPanel}},
      {"on the level map, where the chain ends", {}, [] {}, {UIType::SelectLevelPanel}, {}},
  };
  for (const Stop& stop : stops) {
    SCOPED_TRACE(stop.name);
    game.reset();
    options.dataFolder = scratch / stop.name;
    options.utc = *DateTime::FromIso("2026-03-05T10:00:00");
    options.extraAssets = stop.assets;
    PreparePlayer({1, 7});
    daily_calendar::RecordClaim();
    stop.prepare();
    Data().SetExperience(0);  // a level-up would come first
    ArriveWithWin({1, 8});
    ASSERT_TRUE(game->WaitUntil([&] { return Stack() == stop.stoppedOn; }, 5));

    for (const std::vector<UIType>& expected : {stop.next, std::vector<UIType>{}}) {
      StartAgain(Exit::Kill);
      game->WaitUntil([&] { return Stack() == expected; }, 5);
      game->Wait(2);
      EXPECT_EQ(Stack(), expected);
    }
  }
}

// A change of zone leaves the last win behind, and the rest of its chain with it: neither the new zone's visit nor the
// next start goes on with it.
TEST_F(StoppedMenu, AChangeOfZoneEndsTheChainOfTheLastWin) {
  options.utc = *DateTime::FromIso("2026-03-05T10:00:00");
  PreparePlayer({1, 7});
  daily_calendar::RecordClaim();
  WinUpTo({1, 8}, 2);
  while (FeedPiggyBank() > 0) continue;
  Data().SetExperience(0);
  ArriveWithWin({1, 8});
  ASSERT_TRUE(game->WaitUntil([] { return Stack() == std::vector{UIType::PiggybankPanel}; }, 5));
  ASSERT_TRUE(Data().UnfinishedChain());

  zones::Enter(0);
  ASSERT_TRUE(game->WaitUntil([] { return !SceneController::Instance().IsSwitching(); }, 5));
  game->Wait(3);
  EXPECT_FALSE(Data().UnfinishedChain());
  EXPECT_TRUE(Stack().empty());
  StartAgain(Exit::Kill);
  EXPECT_TRUE(Stack().empty());
}

// No win of the game leaves a chain in an event restaurant. A record that holds one all the same does not keep the
// start from its welcome, and nor does one that reaches the menu some other way.
TEST_F(StoppedMenu, AChainInAnEventRestaurantIsDroppedAndTheStartWelcomesThePlayer) {
  PreparePlayer({1, 7});
  WinUpTo({1, 6}, 2);
  Data().GetGameData().chainWin = ChainWin{51, 3};
  Data().SaveData(false);
  StartAgain(Exit::Kill);
  EXPECT_EQ(Stack(), std::vector{UIType::DailyRewardPanel});
  EXPECT_FALSE(Data().UnfinishedChain());

  Press("daily/close");
  Data().GetGameData().chainWin = ChainWin{51, 3};
  Data().PrepareGameData();
  ASSERT_TRUE(game->WaitUntil([] { return !SceneController::Instance().IsSwitching(); }, 5));
  game->Wait(3);
  EXPECT_FALSE(Data().UnfinishedChain());
}

// What the reward of a completed restaurant leads to comes at the next start when the game stopped before the claim,
// and comes once.
TEST_F(StoppedMenu, WhatAStoppedCompletionRewardLedToComesOnceAtTheNextStart) {
  struct Completion {
    const char* name;
    LevelId last;
    std::function<bool()> follows;
  };
  const std::vector<Completion> completions{
      {"the rate-us pop-up after a restaurant", {1, 15}, [] { return Stack() == std::vector{UIType::RatePanel}; }},
      {"the signpost's hint after a zone", {6, 40}, [this] { return Shows("signpost"); }},
  };
  for (const Completion& completion : completions) {
    for (const bool onItsPopup : {false, true}) {
      const std::string trace = completion.name + std::string(onItsPopup ? ", on its pop-up" : ", as it is owed");
      SCOPED_TRACE(trace);
      game.reset();
      options.dataFolder = scratch / trace;
      PreparePlayer(completion.last);
      Settings::Instance().SetInt(zones::kZoneIndexKey, 0);
      std::erase(Data().GetTutorialData(), hint_id::kSwitchZone[0]);
      Open();
      Press("key_box");
      if (onItsPopup) {
        ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("reward/claim"); }, 5));
      } else {
        ASSERT_TRUE(game->WaitUntil([&] { return Data().HasRestaurantRewarded(completion.last.chapter); }, 5));
      }

      StartAgain(Exit::Kill);
      EXPECT_TRUE(game->WaitUntil(completion.follows, 5));
      StartAgain(Exit::Kill);
      EXPECT_FALSE(completion.follows());
    }
  }
}

// A reward that the game had shown when it stopped is paid at the next start, and its giver does not give it again.
TEST_F(StoppedMenu, AShownRewardIsPaidOnceWhenTheGameStopsBeforeTheClaim) {
  struct Giver {
    const char* name;
    std::function<void()> give;
    std::function<void()> stopAt;
    std::function<Reward()> reward;
    std::function<bool()> givesAgain;
  };
  const auto completeRestaurant = [this] {
    PreparePlayer({1, 15});
    Open();
    Press("key_box");
  };
  const auto restaurantReward = [] { return Reward{.rubies = 40, .energyMinutes = 30}; };
  const auto restaurantGivesAgain = [] { return !Data().HasRestaurantRewarded(1); };
  const std::vector<Giver> givers{
      {"the daily reward",
       [this] {
         LaunchMenu({1, 6});
         Press("side/fold");
         Press("side/daily");
         Press("daily/day_1");
       },
       [this] { ASSERT_TRUE(game->CanTap("reward/claim")); },
       [] { return daily_calendar::RewardOf(daily_calendar::WeekEntries().at(0)); },
       [] { return DailyRewardController::CanClaimReward(); }},
      {"a completed restaurant, before its pop-up opens", completeRestaurant,
       [this] {
         ASSERT_TRUE(game->WaitUntil([] { return Data().HasRestaurantRewarded(1); }, 5));
         EXPECT_FALSE(game->CanTap("reward/claim"));
       },
       restaurantReward, restaurantGivesAgain},
      {"a completed restaurant, on its pop-up", completeRestaurant,
       [this] { ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("reward/claim"); }, 5)); }, restaurantReward,
       restaurantGivesAgain},
  };
  for (const Giver& giver : givers) {
    SCOPED_TRACE(giver.name);
    game.reset();
    options.dataFolder = scratch / giver.name;
    giver.give();
    const Reward reward = giver.reward();
    giver.stopAt();
    const Holdings shown = Holdings::Now();

    StartAgain(Exit::Kill);
    EXPECT_EQ(Holdings::Now(), shown.With(reward));
    EXPECT_FALSE(giver.givesAgain());
    StartAgain(Exit::Kill);
    EXPECT_EQ(Holdings::Now(), shown.With(reward)) << "paid twice";
  }
}

TEST_F(StoppedMenu, AHintThatWasSeenStaysSeenAfterAQuit) {
  PreparePlayer({1, 1});
  std::erase(Data().GetTutorialData(), hint_id::kFirstRestaurant);
  Data().SaveData(false);
  ArriveWithWin({1, 2});
  ASSERT_TRUE(IsHintDone(hint_id::kFirstRestaurant));

  game->Restart(Exit::Quit);
  LoadPlayer();
  EXPECT_TRUE(IsHintDone(hint_id::kFirstRestaurant));
}

}  // namespace
}  // namespace dravola
