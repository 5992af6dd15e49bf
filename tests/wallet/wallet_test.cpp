/*
 * Plays the wallet in a running game: the balance bar, the reward and energy panels, and what they
 * leave in the player's data. The fixture opens an empty scene with gold and rubies at zero, so
 * the sums expected below come from the test itself. A test grants or spends, lets game time pass,
 * then reads the screen, the stack of open panels and the stored balances. After a restart the
 * player has to be loaded before the balances are read.
 */
#include "game/wallet/wallet.h"

#include "driver/progress.h"
#include "game/foundation/player/data_controller.h"
#include "game/online/adverts/ads_controller.h"
#include "game/wallet/balance_bar.h"
#include "game/wallet/energy_panel_controller.h"
#include "game/wallet/reward_panel_controller.h"
#include "support/game_test.h"

namespace dravola {
namespace {

DataController& Player() { return DataController::Instance(); }

class WalletTest : public GameTest {
 protected:
  WalletTest() : scene(LaunchEmpty()) {
    // The balances are zeroed after the wins, so that whatever those pay cannot shift the sums.
    WinUpTo({1, 3});
    Player().SetGold(0);
    Player().SetRuby(0);
    UIController::Instance().HandleBackKey(scene, [] {});
  }

  void ShowBar() {
    scene.Add<BalanceBar>();
    game->Wait(0.1);
  }

  // A positive `secondsAgo` puts the stamp in the past and a negative one in the future: -7200 is
  // two hours ahead.
  static void SetEnergy(int points, double secondsAgo) {
    Player().SetEnergy(points);
    Player().SetEnergyTimeStamp(UtcStamp() - secondsAgo);
  }

  Node& scene;
};

TEST_F(WalletTest, CountersWaitForTheirPropsAndEndOnTheBalance) {
  ShowBar();
  for (const int gold : {7, 770}) {
    IncreaseCoin({}, gold);
    Player().AddGold(gold);
    game->Wait(0.3);
  }
  // The balance is already 7 + 770 = 777, but the counter must still lag behind it here.
  EXPECT_FALSE(Shows("777"));
  game->Wait(1.5);
  EXPECT_TRUE(Shows("777"));

  // No props are sent for spending, so 0.3 seconds must do for 777 - 111 = 666.
  Player().AddGold(-111);
  game->Wait(0.3);
  EXPECT_TRUE(Shows("666"));
}

TEST_F(WalletTest, APopupKeepsTapsFromThePlusButtons) {
  int asked = 0;
  Wallet::Instance().goldWanted.Connect(scene, [&] { ++asked; });
  ShowBar();
  // Read before the panel opens, so that both taps hit the same point and the panel alone makes
  // the difference.
  const Vec2 plus = scene.Find("add_gold")->WorldPosition();
  game->TapAt(plus);
  RewardPanelController::Init({.gold = 1});
  game->TapAt(plus);
  EXPECT_EQ(asked, 1);
}

TEST_F(WalletTest, ARewardOverAnotherPaysBothOnce) {
  int calledBack = 0;
  RewardPanelController::Init({.gold = 100}, [&] { ++calledBack; });
  auto& upper = RewardPanelController::Init({.rubies = 5}, [&] { ++calledBack; });
  // The back key and then a direct claim both go to the upper panel. It must still pay 5 rubies,
  // not 10, and call back once; the press below is for the lower one.
  game->Back();
  upper.OnClickClaim();
  Press("reward/claim");
  EXPECT_EQ(Player().Gold(), 100);
  EXPECT_EQ(Player().Ruby(), 5);
  EXPECT_EQ(calledBack, 2);
  EXPECT_TRUE(Stack().empty());
}

TEST_F(WalletTest, AnUnclaimedRewardSurvivesTheEndOfItsSceneAndOfTheGame) {
  RewardPanelController::Init({.gold = 100});
  // The first reward loses its scene and the second its game, with no claim pressed: 100 + 20 must
  // both arrive.
  Scenes::Instance().Load("Empty");
  game->Step();
  RewardPanelController::Init({.gold = 20});
  game->Restart();
  LoadPlayer();
  EXPECT_EQ(Player().Gold(), 120);
}

TEST_F(WalletTest, UnlimitedEnergyRunsDownWithTheClock) {
  SetEnergy(0, 0);
  Grant({.energyMinutes = 90});
  ShowBar();
  EXPECT_TRUE(Shows("90:00"));
  EXPECT_FALSE(game->CanTap("add_energy"));
  game->Wait(10);
  EXPECT_TRUE(Shows("89:50"));
  // Ten of the 5400 seconds are gone already, so the jump overshoots the end, and the rest must
  // stop at 0.
  game->JumpClock(5400);
  game->Step();
  EXPECT_EQ(Player().UnlimitedEnergyDuration(), 0);
}

TEST_F(WalletTest, EnergyComesBackAPointEveryHalfHour) {
  struct Case {
    int points;
    double secondsAgo;
    int pointsAfter;
    const char* shown;
  };
  ShowBar();
  // A point takes 1800 seconds. 3700 seconds give two points and 100 seconds towards the next,
  // which leaves 1700, or 28:20. The second and last cases earn more than fits and stop at 5. A
  // stamp in the future must neither take points away nor lengthen the wait beyond 30:00.
  for (const Case& test : {Case{2, 3700, 4, "28:20"}, Case{4, 7200, 5, "Full"}, Case{0, 1798, 0, "00:02"},
                           Case{3, -7200, 3, "30:00"}, Case{0, 1e9, 5, "Full"}}) {
    SetEnergy(test.points, test.secondsAgo);
    game->Wait(0.1);
    EXPECT_EQ(Player().Energy(), test.pointsAfter) << test.secondsAgo;
    EXPECT_TRUE(Shows(test.shown)) << test.secondsAgo;
  }
}

TEST_F(WalletTest, ARefillTakesFortyRubiesOrAsksForMore) {
  int asked = 0;
  Wallet::Instance().rubiesWanted.Connect(scene, [&] { ++asked; });
  SetEnergy(0, 0);
  // One ruby short of the price: the panel must ask for more and stay open for the second try.
  Player().SetRuby(39);
  ShowBar();
  Press("add_energy");
  Press("energy/refill");
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Stack(), std::vector{UIType::EnergyPanel});

  Player().SetRuby(41);
  Press("energy/refill");
  EXPECT_EQ(Player().Ruby(), 1);
  EXPECT_EQ(Player().Energy(), 5);
  EXPECT_TRUE(Stack().empty());
}

TEST_F(WalletTest, AVideoDoublesAllButTheEnergyCapAndTheSkin) {
  const int potsBefore = Player().GetItemQuantity(ItemType::Anti_OverCook);
  RewardPanelController::InitWithDoubling(
      {100, 5, 30, {{ItemType::Anti_OverCook, 2}, {RewardId::EnergyCap, 1}, {RewardId::CustomerSkin, 1}}}, "x2Daily");
  game->Wait(1);
  Press("reward/double");
  SkipAdvert();
  // A skipped video pays nothing and leaves the panel up, so the button can be pressed again.
  EXPECT_EQ(Player().Gold(), 0);
  Press("reward/double");
  WatchAdvert();

  EXPECT_TRUE(Stack().empty());
  EXPECT_FALSE(AdsController::Instance().CanShowAds("x2Daily"));
  // Killing the game leaves it no orderly end, so the doubled reward must have been stored when it
  // was paid. 30 minutes doubled are the 3600 seconds below.
  game->Restart(Driver::Exit::Kill);
  LoadPlayer();
  EXPECT_EQ(Player().Gold(), 200);
  EXPECT_EQ(Player().Ruby(), 10);
  EXPECT_EQ(Player().UnlimitedEnergyDuration(), 3600);
  EXPECT_EQ(Player().GetItemQuantity(ItemType::Anti_OverCook), potsBefore + 4);
  EXPECT_EQ(Player().Energy(), 8);
  EXPECT_TRUE(Player().HasUnlockCustomerSkin(RewardId::CustomerSkin));
}

TEST_F(WalletTest, AVideoGivesOnePointEvenOverAFrozenLevel) {
  SetEnergy(0, 0);
  game->Wait(1);
  // The panel and its reward have to work although game time stands still.
  Time::SetScale(0);
  EnergyPanelController::Spawn();
  Press("energy/video");
  WatchAdvert();
  EXPECT_EQ(Player().Energy(), 1);
  EXPECT_TRUE(Stack().empty());
}

}  // namespace
}  // namespace dravola
