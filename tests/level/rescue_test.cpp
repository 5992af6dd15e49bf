/*
 * Stops levels by running out their limit or breaking their condition, and checks the rescue
 * offered before the level is lost. The player's stock, earlier gifts and the video's cooldown
 * decide whether the panel is a free gift, an offer to watch or buy, or the use of an owned item.
 * Tests therefore set these up before Start, wait for the panel, answer it, and read the limit in
 * the score and the stock in the record. The default five-second limit brings the first stop
 * quickly.
 */
#include "engine/draw/image.h"
#include "game/kitchen/machines/machine.h"
#include "game/online/adverts/ads_controller.h"
#include "game/ui/popup.h"
#include "level/play_test.h"

namespace dravola {
namespace {

using Rescue = PlayTest;

TEST_F(Rescue, TheGiftComesOnceAndTheBackKeyCannotGetPastIt) {
  Start();
  WaitFor(UIType::FreeItemPanel);
  game->Back();
  EXPECT_EQ(Stack(), std::vector{UIType::FreeItemPanel});

  // Read once, so that the second tap hits the same spot even after the first has been taken.
  const Vec2 claim = FindOnStage<Node>("claim")->WorldPosition();
  game->TapAt(claim);
  game->TapAt(claim);
  game->Back();  // between the gift and the offer
  game->Wait(1);
  EXPECT_EQ(Stack(), std::vector{UIType::WatchOrBuyItemPanel});
  EXPECT_EQ(Time::Scale(), 0);
  // Three from one gift; the second tap must not add to them.
  EXPECT_EQ(Data().GetItemQuantity(ItemType::Add_Seconds), 3);

  // One back key closes the offer, and the extra one must not open a second lose panel or get past
  // the first.
  game->Back();
  game->Back();
  WaitFor(UIType::LoseGamePanel, 1);
  EXPECT_EQ(Stack().size(), 1u);

  // The gift has been claimed, so the next level goes straight to the offer.
  Start();
  WaitFor(UIType::WatchOrBuyItemPanel);
}

// They grow with their panel as it opens, and are never missing from it.
TEST_F(Rescue, TheCardsAreOnTheirPanelFromTheFrameItOpens) {
  Start();
  ASSERT_TRUE(game->WaitUntil([] { return !Stack().empty(); }, 200));
  for (int frame = 0; frame < 30; ++frame) {
    const Popup* panel = FindOnStage<Popup>();
    ASSERT_NE(panel, nullptr);
    int cards = 0;
    for (const Image* image : panel->FindAll<Image>()) {
      if (!image->PictureName().starts_with("ui/card")) continue;
      ++cards;
      // The card's own scale stays at 1 in every frame, since its growth comes from the panel
      // above it.
      EXPECT_EQ(image->scale, Vec2(1)) << "frame " << frame;
    }
    EXPECT_GE(cards, 1);
    game->Step();
  }
}

TEST_F(Rescue, ThreeAreTakenAndTheFourthStopEndsTheLevel) {
  OwnRescueItems(9);
  // Counts as a video just watched, so its cooldown is running and the panel offers only the
  // player's own items.
  AdsController::Instance().OnWatchAdsCompleted("itemReward");
  Start();
  for (int taken = 1; taken <= 3; ++taken) {
    WaitFor(UIType::UseItemPanel);
    const Vec2 use = FindOnStage<Node>("use")->WorldPosition();
    game->TapAt(use);
    game->TapAt(use);
    // Each item adds 20 seconds once, whatever the double tap: 25, 45, then 65, while the stock
    // goes 8, 7, 6.
    EXPECT_EQ(Score().TotalLimit(), 5 + 20 * taken);
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Add_Seconds), 9 - taken);
  }
  // Six items are left, so it is the cap of three that ends the level and not an empty stock.
  WaitFor(UIType::LoseGamePanel);
}

TEST_F(Rescue, AVideoGivesLessAndOnlyOnceALevel) {
  OwnRescueItems(1);
  Start();
  WaitFor(UIType::WatchOrBuyItemPanel);
  Press("rescue/watch");
  // A video left early pays nothing: the offer stays up and the game stays stopped.
  SkipAdvert();
  EXPECT_EQ(Stack(), std::vector{UIType::WatchOrBuyItemPanel});
  EXPECT_EQ(Time::Scale(), 0);

  game->Wait(2);
  Press("rescue/watch");
  WatchAdvert();
  // The video adds 10 to the limit of 5, where an item would add 20, and the stock of one is not
  // touched.
  EXPECT_EQ(Score().TotalLimit(), 15);
  EXPECT_EQ(Data().GetItemQuantity(ItemType::Add_Seconds), 1);

  // An hour takes the clock past the cooldown, so the button is refused only because this level
  // has had its video.
  game->JumpClock(3600);
  WaitFor(UIType::WatchOrBuyItemPanel);
  EXPECT_FALSE(game->CanTap("rescue/watch"));
}

TEST_F(Rescue, BoughtCustomersComeInAndCanWinTheLevel) {
  OwnRescueItems(0);
  Start({ObjectiveKind::Dishes, 3, LimitKind::Customers, 3});
  WaitFor(UIType::WatchOrBuyItemPanel);
  const int price = Data().GetItemDataById(ItemType::Add_Customers)->unitPrice;

  // One ruby short, so buying opens the ruby shop on top of the offer.
  Data().SetRuby(price - 1);
  Press("rescue/buy");
  EXPECT_EQ(Stack(), (std::vector{UIType::WatchOrBuyItemPanel, UIType::BuyRubyPanel}));
  game->Back();
  game->Wait(0.5);

  // However fast the taps, one unit is bought and used.
  Data().SetRuby(2 * price);
  const Vec2 buy = FindOnStage<Node>("buy")->WorldPosition();
  game->TapAt(buy);
  game->TapAt(buy);
  game->Wait(1);
  EXPECT_EQ(Data().Ruby(), price);
  EXPECT_EQ(Data().GetItemQuantity(ItemType::Add_Customers), 0);
  // The first three customers are used up, and the bought unit brings in three more.
  EXPECT_EQ(Score().RemainingLimit(), 3);
  EXPECT_TRUE(Tally().isPlaying);
  Data().SetRuby(0);
  Cook();
  EXPECT_EQ(Stack(), std::vector{UIType::WinGamePanel});
  // Three from the level's own limit and three bought.
  EXPECT_EQ(Tally().totalServerCustomer, 6);
}

TEST_F(Rescue, ASecondChanceMendsEachBrokenCondition) {
  const auto takeSecondChance = [this](std::string_view reason) {
    WaitFor(UIType::WatchOrBuyItemPanel);
    EXPECT_TRUE(Shows(reason));
    Press("rescue/use");
    game->JumpClock(3600);  // past the video's cooldown, so that the next level has the same panel
    game->Wait(1);
    EXPECT_TRUE(Tally().isPlaying) << reason;
  };
  OwnRescueItems(3);

  // The long limit leaves the broken condition as the only thing that can stop the level.
  Start({.limit = 100, .condition = ConditionKind::NoBurnedFood});
  Press("bread");
  takeSecondChance("burned");
  // The burned bread is put right as well, and is ready to serve.
  EXPECT_EQ(FindOnStage<Machine>("toaster_1")->State(), MachineStates::Completed);

  Start({.limit = 100, .condition = ConditionKind::NoThrownFood});
  Press("bread");
  game->WaitUntil([] { return FindOnStage<Machine>("toaster_1")->State() == MachineStates::Burned; });
  // Thrown away only once it has burned, which is what breaks this condition.
  game->Tap("toaster_1");
  game->Tap("toaster_1");
  takeSecondChance("thrown");

  Start({.limit = 100, .condition = ConditionKind::NoLostCustomer});
  takeSecondChance("customer left");
  for (const CustomerController* customer : CustomerFactory::Instance().ActiveCustomers()) {
    // Start gives each customer 30 seconds, so more than 27 after a second's wait means that their
    // patience was refilled. Those who are not waiting are passed over.
    EXPECT_TRUE(!customer->IsWaiting() || customer->RemainTime() > 27);
  }
}

TEST_F(Rescue, ABrokenConditionLosesEvenWithTheGoalMet) {
  Start({.objective = 10, .limit = 100, .condition = ConditionKind::NoBurnedFood});
  // The goal of 10 is met before the bread burns, and the level is lost all the same.
  Tally().IncreaseGold(10, false);
  Press("bread");
  LoseLevel();
  EXPECT_TRUE(Shows("Don't burn food"));
}

}  // namespace
}  // namespace dravola
