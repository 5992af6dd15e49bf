/*
 * Plays a level with boosters from the player's stock and checks when each is spent, sold and
 * felt. Boosters are ticked in the pause panel and take effect when play continues: the stock goes
 * down and the id joins Catalogue().items. The pudding has its own button during play, and the ice
 * cream works by itself. Purchases go through the same buy_booster panel from either place, and
 * the tests read stock, rubies and Time::Scale() to see the result.
 */
#include <set>

#include "game/foundation/ui_controller.h"
#include "game/kitchen/machines/machine.h"
#include "game/level/boosters/pudding_item_controller.h"
#include "level/play_test.h"

namespace dravola {
namespace {

class Boosters : public PlayTest {
 protected:
  // With every booster unlocked.
  void StartWith(int itemId, int stock) {
    Reach({5, 5});
    Data().AddItem(itemId, stock);
    Start({.limit = 100});
  }

  // Play must be running, because Back is what opens the pause panel here. The booster must not be
  // in force yet either, as ticking it again would spend nothing.
  void SwitchOn(int itemId) {
    Data().AddItem(itemId, 1);
    game->Back();
    Press("booster_" + std::to_string(itemId));
    Press("pause_panel/continue");
  }
};

TEST_F(Boosters, ThoseTickedInAPauseAreSpentWhenPlayContinues) {
  StartWith(ItemType::Double_Coin, 2);
  Data().AddItem(ItemType::Instant_Cook, 1);
  Press("hud/pause");
  // The second tap on 120000 takes its tick off again, so only the double coins are left to be
  // spent.
  for (const char* tapped : {"booster_110000", "booster_120000", "booster_120000"}) Press(tapped);
  // Ticks alone put nothing in force and spend nothing.
  EXPECT_TRUE(Catalogue().items.empty());
  game->Back();
  game->Wait(0.5);
  EXPECT_EQ(Catalogue().items, std::vector{ItemType::Double_Coin});
  EXPECT_EQ(FindOnStage<Node>("active_boosters")->Children().size(), 1u);

  Press("hud/pause");
  Press("booster_110000");  // in force already
  Press("pause_panel/continue");
  // The spent stock must already be saved when the game is killed. Two double coins less one gives
  // 1, even after the second press, and the unticked booster is still there.
  game->Restart(Driver::Exit::Kill);
  LoadPlayer();
  EXPECT_EQ(Data().GetItemQuantity(ItemType::Double_Coin), 1);
  EXPECT_EQ(Data().GetItemQuantity(ItemType::Instant_Cook), 1);
}

TEST_F(Boosters, EachWorksFromTheMomentItIsSwitchedOn) {
  Reach({5, 5});
  Start({.limitKind = LimitKind::Customers, .limit = 9});
  // With no one else coming in, the order placed below is the only source of gold.
  CustomerFactory::Instance().StopSpawn();
  const Machine& toaster = *FindOnStage<Machine>("toaster_1");

  SwitchOn(ItemType::Instant_Cook);
  Press("bread");
  // Too short for ordinary toasting, so Completed here is the booster's work.
  game->Wait(0.6);
  EXPECT_EQ(toaster.State(), MachineStates::Completed);

  SwitchOn(ItemType::Anti_OverCook);
  // Long enough to burn the finished toast if Anti_OverCook were not holding it.
  game->Wait(30);
  EXPECT_EQ(toaster.State(), MachineStates::Completed);

  SwitchOn(ItemType::Double_Coin);
  SwitchOn(ItemType::AutoServe);
  CustomerFactory::Instance().PlaceCustomer({.seat = 1, .orders = {1100}});
  // The tap only takes the toast out of the toaster. AutoServe brings it to the customer, and the
  // double coins make it pay twice.
  Press("toaster_1");
  game->Wait(5);
  EXPECT_EQ(Tally().totalGold, 2 * Data().GetIngredientValue(1100));
}

TEST_F(Boosters, ALockedOneSaysWhenItOpensAndAMissingOneIsForSale) {
  Reach({1, 9});
  Start({.limit = 100});
  Press("hud/pause");
  Press("booster_130000");
  EXPECT_EQ(Stack().back(), UIType::ItemMessagePanel);
  Press("message/ok");

  // Exactly the price of three, so the purchase must bring the rubies to 0.
  Data().SetRuby(Data().GetItemDataById(ItemType::Anti_OverCook)->unitPrice);
  Press("booster_100000");
  Press("buy_booster/buy");
  EXPECT_EQ(Data().Ruby(), 0);
  EXPECT_EQ(Data().GetItemQuantity(ItemType::Anti_OverCook), 3);
  // The pause panel is open again after the purchase, so time must still stand still.
  EXPECT_EQ(Time::Scale(), 0);

  Press("booster_100000");
  Press("pause_panel/continue");
  EXPECT_EQ(Catalogue().items, std::vector{ItemType::Anti_OverCook});
}

TEST_F(Boosters, ThePauseRecommendsWhatSuitsTheLevelAsItIsNow) {
  StartWith(ItemType::Double_Coin, 1);
  Press("hud/pause");
  const auto isRecommended = [](int itemId) {
    return FindOnStage<Node>("booster_" + std::to_string(itemId))->Find("recommended") != nullptr;
  };
  EXPECT_TRUE(isRecommended(ItemType::Double_Coin));
  // The level is changed under the open panel: gold no longer counts and burning is forbidden, so
  // the advice must turn round.
  Catalogue().currentLevel->conditionType.fill(static_cast<int>(ConditionKind::NoBurnedFood));
  Catalogue().currentLevel->objectiveType.fill(static_cast<int>(ObjectiveKind::Hearts));
  // The panel must look at the level again by itself while play is paused.
  game->Wait(1.1);
  EXPECT_FALSE(isRecommended(ItemType::Double_Coin));
  EXPECT_TRUE(isRecommended(ItemType::Anti_OverCook));
}

TEST_F(Boosters, ThreeAreSoldAtTheLevelsPriceOrAtTheShops) {
  StartWith(ItemType::Anti_OverCook, 0);
  Press("hud/pause");
  // Each button goes with the price it charges, given as a pointer to an ItemData member so that
  // one loop body can read either.
  for (const auto& [button, price] :
       {std::pair{"buy_booster/buy", &ItemData::unitPrice}, {"buy_booster/buy_and_use", &ItemData::cost}}) {
    SCOPED_TRACE(button);
    // The first round leaves three in stock. They must be used up, or pressing the booster would
    // tick it instead of offering it for sale.
    Data().UseItem(ItemType::Anti_OverCook, Data().GetItemQuantity(ItemType::Anti_OverCook));
    const int rubies = Data().GetItemDataById(ItemType::Anti_OverCook)->*price;
    // One ruby short must lead to the ruby panel and buy nothing.
    Data().SetRuby(rubies - 1);
    Press("booster_100000");
    Press(button);
    EXPECT_EQ(Stack().back(), UIType::BuyRubyPanel);
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Anti_OverCook), 0);
    // Closes only the ruby panel. The offer beneath stays open, so the same button can be pressed
    // again.
    game->Back();

    Data().SetRuby(rubies);
    Press(button);
    EXPECT_EQ(Stack(), std::vector{UIType::PauseGamePanel});
    EXPECT_EQ(Data().Ruby(), 0);
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Anti_OverCook), 3);
    EXPECT_TRUE(Catalogue().items.empty()) << "the pause panel's tick switches it on, not the purchase";
  }
}

TEST_F(Boosters, NoneIsCheaperInALevelThanInTheShop) {
  Reach(kLevel);
  const std::set soldSingly{ItemType::Add_Seconds, ItemType::Add_Customers, ItemType::Second_Chance};
  for (const ItemData& item : Data().itemsData.items) {
    // The shop's cost is for three, and so is unitPrice except for the ids above, which are sold
    // one at a time in a level. At a unitPrice of 10, one of those is compared as 30.
    EXPECT_GE(item.unitPrice * (soldSingly.contains(item.id) ? 3 : 1), item.cost) << item.itemName;
  }
}

TEST_F(Boosters, APuddingStopsTheClockAndPatienceOneAtATime) {
  StartWith(ItemType::Pudding, 2);
  // Gives the first customer time to arrive, as FirstCustomer is read right after.
  game->Wait(8);
  Press("hud/pudding");
  const float playTime = Score().playTime;
  const float patience = FirstCustomer().RemainTime();
  // A press while one pudding is working must not spend the second.
  Press("hud/pudding");
  game->Wait(PuddingItemController::kItemDurationEffect - 1);
  // Exact equality, because the clock has to stand still and not merely slow down.
  EXPECT_EQ(Score().playTime, playTime);
  EXPECT_EQ(FirstCustomer().RemainTime(), patience);
  EXPECT_EQ(Data().GetItemQuantity(ItemType::Pudding), 1);

  game->Wait(1);
  EXPECT_GT(Score().playTime, playTime);
  EXPECT_LT(FirstCustomer().RemainTime(), patience);
}

TEST_F(Boosters, APuddingBoughtOnTheSpotIsUsedAtOnce) {
  StartWith(ItemType::Pudding, 0);
  const auto& pudding = *FindOnStage<PuddingItemController>();
  Press("hud/pudding");
  EXPECT_EQ(Time::Scale(), 0);
  Press("buy_booster/close");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(pudding.IsPuddingActive());

  Data().SetRuby(100);
  Press("hud/pudding");
  Press("buy_booster/buy");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(pudding.IsPuddingActive());
  // Three are bought and one is eaten at once, which leaves 2.
  EXPECT_EQ(Data().GetItemQuantity(ItemType::Pudding), 2);

  // The first pudding has to wear off, since a press during its effect does nothing, and the stock
  // has to be empty for the press to open the offer.
  game->Wait(PuddingItemController::kItemDurationEffect + 1);
  Data().UseItem(ItemType::Pudding, 2);
  Data().SetRuby(100);
  Press("hud/pudding");
  Press("buy_booster/buy_and_use");
  EXPECT_TRUE(pudding.IsPuddingActive());
  EXPECT_EQ(Data().Ruby(), 100 - Data().GetItemCost(ItemType::Pudding));
  EXPECT_EQ(Data().GetItemQuantity(ItemType::Pudding), 2);
}

TEST_F(Boosters, AnIceCreamRefillsAFrettingCustomerOnceItIsUnlocked) {
  // Gives the share of patience left one second after the halfway point. With a wait of 40 seconds
  // it is read after 21, so 19 / 40 = 0.475 without help and close to 1 after a refill at half.
  const auto patienceJustPastHalf = [this] {
    game->WaitUntil([] { return CustomerFactory::Instance().GetCustomerHasShortestWaitime() != nullptr; });
    game->Wait(FirstCustomer().WaitTime() / 2 + 1);
    return FirstCustomer().RemainTime() / FirstCustomer().WaitTime();
  };
  Reach(kLevel);
  Data().AddItem(ItemType::IceCream, 1);
  Start({.limit = 100});
  // Owning an ice cream is not enough before its level is won: nothing is shown for it and it does
  // not work.
  EXPECT_FALSE(FindOnStage<Node>("ice_cream") || FindOnStage<Node>("pudding"));
  EXPECT_LT(patienceJustPastHalf(), 0.5f);

  WinUpTo({3, 5});
  Start({.limit = 100});
  EXPECT_GT(patienceJustPastHalf(), 0.9f);
  // The ice cream is spent by itself, with no tap.
  EXPECT_EQ(Data().GetItemQuantity(ItemType::IceCream), 0);
}

}  // namespace
}  // namespace dravola
