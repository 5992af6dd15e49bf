/*
 * Walks through the shop's shelves as a player would, in the menu and over a running level, and
 * compares rubies, gold and boosters before and after. The constructor leaves every test in the
 * menu of a player who has reached level 1-10, and a test opens the shop from there by a button,
 * by a signal of Wallet or by a direct call. Several tests then follow what comes after it: gifts,
 * reward panels and the cooldown of the videos.
 */
#include <fmt/core.h>

#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/player_classify_controller.h"
#include "game/level/boosters/game_play_buy_ruby.h"
#include "game/menu/main_menu_controller.h"
#include "game/shop/stalls/shop_controller.h"
#include "game/shop/stalls/shop_stalls.h"
#include "game/wallet/wallet.h"
#include "shop/shop_test.h"

namespace dravola {
namespace {

class StallsTest : public ShopTest {
 protected:
  StallsTest() {
    PrepareBuyer({1, 10});
    EnterMenu();
    game->Wait(1);
  }
};

TEST_F(StallsTest, SellsPackagesAdvertRemovalAndRubiesOnEitherPriceList) {
  const int rubies = Data().Ruby();
  const int boosters = Data().GetItemQuantity(ItemType::Double_Coin);
  Press("open_shop");
  Buy("bundle1/buy");
  EXPECT_EQ(Data().Ruby(), rubies + 50);
  EXPECT_EQ(Data().GetItemQuantity(ItemType::Double_Coin), boosters + 2);
  EXPECT_EQ(UserProperty("inapp_type"), "shop_full_inhome");

  ScrollTo("removead/buy");
  Buy("removead/buy");
  EXPECT_EQ(Data().RemoveAds(), 1);
  EXPECT_FALSE(game->CanTap("removead/buy"));

  // This flag switches to the other price list, on which rubies2 gives 155.
  PlayerClassifyController::Instance().iAPPackNewData.isChange = true;
  Press("tab_rubies");
  Buy("rubies2/buy");
  EXPECT_EQ(Data().Ruby(), rubies + 50 + 155);
  EXPECT_EQ(Stack(), std::vector{UIType::ShopPanel});
  Press("shop/close");
  EXPECT_TRUE(Stack().empty()) << "a buyer is offered no gift";
}

TEST_F(StallsTest, TheArrowsTurnTheRowUntilItsLastCardIsWhollyInViewAndNoCardIsCut) {
  Press("open_shop");
  Press("tab_boosters");
  game->Wait(1);  // for the cards to pop in
  const Shelf* shelf = FindOnStage<Shelf>();
  ASSERT_NE(shelf, nullptr);
  const ScrollView& view = shelf->View();
  // Area and window are both in world space, so a card is wholly in view exactly when their
  // intersection equals its area.
  const auto cardArea = [](const Node& card) { return card.WorldTransform().Bounds(Rect::Centred(Shelf::kCardSize)); };
  const auto expectNoneCut = [&] {
    const Rect window = view.WorldTransform().Bounds(*view.clip);
    for (const auto& card : view.Content().Children()) {
      const Rect area = cardArea(*card);
      // Hidden cards and those wholly outside the window are left out; any other must lie within
      // it entirely, since a smaller intersection means that an edge cuts it.
      if (card->IsActiveSelf() && !area.Intersection(window).IsEmpty()) {
        EXPECT_EQ(area.Intersection(window), area) << card->name;
      }
    }
  };
  const Node& last = *view.Content().Children().back();
  EXPECT_FALSE(game->CanTap("cards_back"));
  expectNoneCut();
  int turns = 0;
  for (; turns < 10 && game->CanTap("cards_forth"); ++turns) {
    game->Tap("cards_forth");
    game->Wait(1);
    expectNoneCut();
  }
  EXPECT_GT(turns, 0);
  const Rect window = view.WorldTransform().Bounds(*view.clip);
  EXPECT_EQ(cardArea(last).Intersection(window), cardArea(last));
  ASSERT_TRUE(game->CanTap("cards_back"));
  while (game->CanTap("cards_back")) {
    game->Tap("cards_back");
    game->Wait(1);
  }
  EXPECT_EQ(view.Offset(), 0);
}

TEST_F(StallsTest, ABoosterIsFreeOnceThenCostsRubiesAndLeadsToThemWhenTheyAreShort) {
  const int stock = Data().GetItemQuantity(ItemType::Anti_OverCook);
  // These are rubies for exactly one purchase. The first round is free and the second takes them
  // all; the doubled tap must count once, or the first round would already give 6 boosters instead
  // of 3.
  Data().SetRuby(Data().GetItemCost(ItemType::Anti_OverCook));
  Wallet::Instance().boostersWanted.Raise();
  game->Wait(1);
  EXPECT_FALSE(game->CanTap("booster_110000/buy")) << "it is still locked";
  for (int purchases = 1; purchases <= 2; ++purchases) {
    game->Tap("booster_100000/buy");
    game->Tap("booster_100000/buy");
    game->Wait(1);
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Anti_OverCook), stock + 3 * purchases);
  }
  EXPECT_EQ(Data().Ruby(), 0);
  Press("booster_100000/buy");
  EXPECT_TRUE(game->CanTap("rubies1/buy"));
  EXPECT_EQ(Data().GetItemQuantity(ItemType::Anti_OverCook), stock + 6);
}

TEST_F(StallsTest, AHintHandsOverTheFreeBoosterAtItsUnlockLevel) {
  const int stock = Data().GetItemQuantity(ItemType::Anti_OverCook);
  const LevelId unlock = Data().GetItemDataById(ItemType::Anti_OverCook)->unlock;
  LevelDataController::Instance().LoadLevel(unlock.chapter, unlock.level);
  Wallet::Instance().boostersWanted.Raise();
  Press("hint/target");
  EXPECT_EQ(Data().GetItemQuantity(ItemType::Anti_OverCook), stock + 3);
}

TEST_F(StallsTest, LeavingWithoutBuyingRunsTheCloseActionAndOffersRubiesForAVideo) {
  const int rubies = Data().Ruby();
  int closes = 0;
  // The action is set on the panel that OpenShopPanel returns, and must run once although a gift
  // and a reward panel follow the shop.
  ShopController::OpenShopPanel(ShopTab::Rubies).onShopClose = [&closes] { ++closes; };
  Press("shop/close");
  Press("gift/watch");
  WatchAdvert();
  EXPECT_EQ(Stack(), std::vector{UIType::RewardPanel});
  Press("reward/claim");
  EXPECT_NEAR(Data().Ruby(), rubies + 3, 1);
  EXPECT_EQ(closes, 1);
}

TEST_F(StallsTest, APlayerWhoCanAffordNoUpgradeIsOfferedGoldOnceAVisit) {
  Data().SetGold(0);
  MainMenuController::Instance().OpenDetailPanel(DetailTab::Machines);
  Press("restaurant/close");
  Press("gift/watch");
  WatchAdvert();
  Press("reward/claim");
  EXPECT_GE(Data().Gold(), 100);

  // The reward has filled the purse, so gold goes back to 0; otherwise an affordable upgrade could
  // be the reason for no second offer.
  Data().SetGold(0);
  MainMenuController::Instance().OpenDetailPanel(DetailTab::Machines);
  Press("restaurant/close");
  game->Wait(1);
  EXPECT_TRUE(Stack().empty());
}

TEST_F(StallsTest, TheMenuButtonAndTheVideoCardShareOneCooldown) {
  const int rubies = Data().Ruby();
  Press("free_rubies");
  WatchAdvert();
  Press("reward/claim");
  EXPECT_NEAR(Data().Ruby(), rubies + 3, 1);

  Wallet::Instance().rubiesWanted.Raise();
  game->Wait(1);
  EXPECT_FALSE(game->CanTap("video/watch"));
  // Jumps by exactly what is left of the cooldown that the menu button started; the second video
  // starts it again.
  game->JumpClock(Data().VideoRewardDuration());
  Press("video/watch");
  WatchAdvert();
  EXPECT_EQ(Stack(), std::vector{UIType::RewardPanel});
  EXPECT_GT(Data().VideoRewardDuration(), 0);
}

TEST_F(StallsTest, RubiesAreSoldOverAFrozenLevel) {
  const int rubies = Data().Ruby();
  EnterLevel({1, 10});
  game->Wait(5);
  // With the time scale at 0 the purchase and the closing of the small shop must still run to
  // their end.
  Time::SetScale(0);
  GamePlayBuyRuby::Open();
  Buy("rubies1/buy");
  EXPECT_EQ(Data().Ruby(), rubies + 40);
  EXPECT_EQ(UserProperty("inapp_type"), "shop_mini_ingame");
  EXPECT_TRUE(Stack().empty());

  // With this set, Open() shows the full shop instead of the small one, and inapp_type changes
  // from shop_mini_ingame to shop_full_ingame.
  Data().isShopGamePlay = 1;
  GamePlayBuyRuby::Open();
  Buy("bundle1/buy");
  EXPECT_EQ(UserProperty("inapp_type"), "shop_full_ingame");
}

TEST_F(StallsTest, TheShopOverALevelShowsThePackOfEachRowThatSuitsThePayer) {
  Data().SetUserIapValue(1);
  PlayerClassifyController::Instance().UpdatePlayerClassifyLevel();
  // The packs expected below, 4 and 6, hold for payer class 3, so the test stops here if the
  // classification differs.
  ASSERT_EQ(PlayerClassifyController::Instance().GetPlayerClassifyLevel(), 3);
  EnterLevel({1, 10});
  game->Wait(5);
  Time::SetScale(0);
  GamePlayBuyRuby::Open();
  game->Wait(1);
  for (int pack = 1; pack <= 7; ++pack) {
    EXPECT_EQ(game->CanTap(fmt::format("rubies{}/buy", pack)), pack == 4 || pack == 6) << pack;
  }
}

}  // namespace
}  // namespace dravola
