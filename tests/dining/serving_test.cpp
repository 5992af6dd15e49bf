/*
 * Seats customers with orders and a share of their patience, serves dishes, and reads back the
 * gold, hearts, messages and flying props that come of it. Orders and gold are checked right after
 * a serve, while popups and props need game time to pass first. The combo tests also feed the
 * tally directly, without customers, to measure how far apart two serves may be and still chain.
 */
#include "dining/dining_test.h"
#include "game/dining/combo_bar_controller.h"
#include "game/dining/customers/seat_controller.h"
#include "game/dining/food/product.h"
#include "game/dining/prop_factory.h"
#include "game/foundation/catalogue/item_type.h"
#include "game/foundation/player/player_classify_controller.h"

namespace dravola {
namespace {

using enum DazozodMessageType;
using Serving = DiningTest;

class Combos : public DiningTest {
 protected:
  static ComboBarController& Bar() { return ComboBarController::Instance(); }
  // The chain after two serves so many seconds apart.
  int ChainAcross(double seconds) {
    // Starting from 0 makes the answer plain: 2 if the second serve joined the chain, 1 if it came
    // too late and began a new one.
    Bar().SetCombo(0);
    Tally().OnFoodServed(kToast);
    game->Wait(seconds);
    Tally().OnFoodServed(kToast);
    return Bar().Combo();
  }
};

TEST_F(Serving, ADishGoesToTheLeastPatientWhoOrderedIt) {
  Open();
  CustomerController& calm = Seat(0, {kJamToast});
  CustomerController& hungry = Seat(1, {kJamToast}, 0.4f);
  // The least patient of the three wants another dish, so the jam toast must pass over this seat
  // to the one at 0.4.
  Seat(2, {kToast}, 0.2f);
  EXPECT_TRUE(Serve(kJamToast));
  EXPECT_TRUE(hungry.FoodOrders().empty());
  EXPECT_EQ(calm.FoodOrders().size(), 1u);
  EXPECT_EQ(Tally().totalGold, 8);
  EXPECT_EQ(Tally().servedFoods, std::vector{kJamToast});

  LevelDataController::Instance().AddItem(ItemType::Double_Coin);
  Serve(kJamToast);
  EXPECT_EQ(Tally().totalGold, 8 + 16);
  game->Wait(0.3);
  EXPECT_TRUE(Shows("+16"));
  EXPECT_EQ(heard[OnFoodServed], 2);
  EXPECT_EQ(heard[OnOrderCompleted], 2);
  EXPECT_EQ(Tally().totalHeart, 1) << "only from the one with more than half left";
}

TEST_F(Serving, PartOfAnOrderGivesPatienceBackAndClosesTheGapOnTheBoard) {
  Open();
  CustomerController& customer = Seat(1, {kToast, kCoffee, kToast}, 0.7f);
  Serve(kToast);
  game->Wait(0.5);
  // The serve lifts patience from 0.7 to 0.9 of the full time, and the half second waited is then
  // taken off.
  EXPECT_NEAR(customer.RemainTime(), 0.9 * kPatience - 0.5, 0.1);
  EXPECT_EQ(customer.FoodOrders(), (std::vector{kCoffee, kToast}));
  const auto shown = FindAllOnStage<Product>();
  ASSERT_EQ(shown.size(), 2u);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(shown[i]->WorldPosition(), customer.Seat().GetProductPos(i, 2).WorldPosition());

  Serve(kToast);
  game->Wait(0.2);
  EXPECT_NEAR(customer.RemainTime(), kPatience, 0.1) << "never more than full";
}

TEST_F(Serving, WhatTheGoalCountsFliesToItsIcon) {
  const struct {
    ObjectiveKind goal;
    int props;
  } cases[]{{ObjectiveKind::Gold, 2}, {ObjectiveKind::Hearts, 1}, {ObjectiveKind::Dishes, 2}};
  for (const auto& [goal, props] : cases) {
    level.objectiveType.fill(static_cast<int>(goal));
    Open();
    // Cleared after Open, so that the count holds this round's arrivals alone.
    propsArrived = 0;
    Seat(3, {kToast, kJamToast});
    Serve(kToast);
    Serve(kJamToast);
    game->Wait(1.5);
    // One customer gets two dishes: gold and dishes send a prop for each dish, hearts a single one
    // for the finished order.
    EXPECT_EQ(propsArrived, props);
    EXPECT_EQ(heard[HeartGoal], goal == ObjectiveKind::Hearts ? 1 : 0);
    EXPECT_EQ(heard[OnHeartReceived], 1);
    EXPECT_EQ(FindOnStage<Prop>(), nullptr);
  }
}

TEST_F(Serving, AFlightEndsHoweverSlowTheFrames) {
  Open();
  PropFactory::Instance().SpawnHeart({900, 400}, Tally().objectiveIcon.Get(), [this] { ++propsArrived; });
  // Twelve coarse steps make 1.08 seconds, within which the prop must land, call back once and
  // leave the stage.
  for (int frame = 0; frame < 12; ++frame) Stage::Instance().Step(0.09f);
  EXPECT_EQ(propsArrived, 1);
  EXPECT_EQ(FindOnStage<Prop>(), nullptr);
}

TEST_F(Combos, SixQuickServesPayThreeBonusesAndStartANewChain) {
  Open();
  Seat(0, {kToast, kToast, kToast});
  Seat(1, {kToast, kToast, kToast});
  // Five is the top of a chain, so the sixth serve counts as 1 again.
  for (const int chain : {1, 2, 3, 4, 5, 1}) {
    Serve(kToast);
    EXPECT_EQ(Bar().Combo(), chain);
    game->Wait(0.3);
    EXPECT_TRUE(chain != 4 || Shows("+ 10"));
  }
  EXPECT_EQ(Tally().comboGold, 35);
  EXPECT_EQ(Tally().totalGold, 6 * 5 + 35);
  for (const auto type : {OnCombo3, OnCombo4, OnCombo5}) EXPECT_EQ(heard[type], 1);
}

TEST_F(Combos, TheWindowIsShorterForAStrongPlayerAndEndlessInATutorial) {
  Open();
  // The two waits close in on a window of about 2 seconds.
  EXPECT_EQ(ChainAcross(1.9), 2);
  EXPECT_EQ(ChainAcross(2.1), 1);

  Bar().isTut = true;
  EXPECT_EQ(ChainAcross(10), 2);
  // The chain stands at 2 here, so this serve makes the 3 that ends the lesson. The chain then
  // lapses after 2.1 seconds, which it would not do in the tutorial.
  Tally().OnFoodServed(kToast);
  game->Wait(2.1);
  EXPECT_EQ(Bar().Combo(), 0) << "the first combo of 3 ends the lesson";

  DataController::Instance().currentChapter = 2;
  // Ten recorded wins bring the window down to between 1.4 and 1.6 seconds.
  for (int win = 0; win < 10; ++win) PlayerClassifyController::Instance().SaveGameResult(true, false);
  Open();
  EXPECT_EQ(ChainAcross(1.4), 2);
  EXPECT_EQ(ChainAcross(1.6), 1);
}

}  // namespace
}  // namespace dravola
