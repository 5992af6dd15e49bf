/*
 * Drives the upgrade tabs of the restaurant menu, and the ruby top-up that covers missing gold,
 * through the same named controls a player taps. Each menu test prepares a player, sets balances
 * directly on the player's data, and then reads back levels, balances, messages and recorded
 * events. Machines and ingredients share the UpgradeKind interface, so one body can check both. A
 * purchase shows up in several places at once (level, gold or rubies, experience, a message), and
 * the tests compare exact values so that a double sale or a lost one is noticed.
 */
#include "engine/draw/pictures.h"
#include "engine/motion/game_time.h"
#include "game/menu/restaurant/next_tap_hand.h"
#include "game/menu/upgrades/upgrade_tab.h"
#include "game/shop/upgrade_with_ruby_panel.h"
#include "platform/settings.h"
#include "support/restaurant_test.h"

namespace dravola {
namespace {

constexpr int kToaster = 110;

// Keeps the two integers of each message in the order heard; for a sale they are the new level and
// the gold price, as in (2, price).
struct UpgradeListener : IMessageHandle {
  void Handle(const Message& message) override { heard.emplace_back(message.IntAt(0), message.IntAt(1)); }
  std::vector<std::pair<int, int>> heard;
};

class UpgradesTest : public RestaurantTest {
 protected:
  // The position is read once, before the first tap, so all four taps land on the same spot even
  // if the first one changes or removes the button. The closing wait gives the purchase time to
  // finish before the caller checks it.
  void TapFast(const Node& button) {
    const Vec2 place = button.WorldPosition();
    for (int tap = 0; tap < 4; ++tap) game->TapAt(place);
    game->Wait(0.5);
  }
};

TEST_F(UpgradesTest, TheExactPriceBuysTheRecommendedUpgradeOfEitherKind) {
  PreparePlayer({1, 8});
  Open();
  for (const UpgradeKind* kind : {&UpgradeKind::Machines(), &UpgradeKind::Ingredients()}) {
    SCOPED_TRACE(kind->traits.name);
    // Id, price and expected experience are taken before the sale, because they are asked for at
    // the current level and the sale raises it.
    const int id = kind->RecommendedId();
    const int price = kind->PriceOf(id);
    const int experience = Data().Experience() + kind->ExperienceOf(id);
    UpgradeListener listener;
    MessageManager::Instance().AddSubcriber(kind->traits.message, listener);
    // Gold equal to the price must be enough, and leaves exactly 0.
    Data().SetGold(price);
    Press(std::string(kind->traits.name) + "_tab");
    Press("upgrade");
    EXPECT_EQ(kind->LevelOf(id), 2);
    EXPECT_EQ(Data().Gold(), 0);
    EXPECT_EQ(Data().Experience(), experience);
    EXPECT_EQ(listener.heard, (std::vector{std::pair(2, price)}));
  }
  // A kill gives the game no orderly exit, so level 2 can only come from what was saved at the
  // purchase. The check also relies on the toaster being the machine recommended to this player.
  game->Restart(Driver::Exit::Kill);
  LoadPlayer();
  EXPECT_EQ(Data().GetMachineLevel(kToaster), 2);
}

TEST_F(UpgradesTest, FastTapsBuyOneLevelAndTheTopLevelSellsNothing) {
  PreparePlayer({1, 8});
  // With this much gold, money is never what stops a second level.
  Data().SetGold(20'000'000);
  Open(DetailTab::Machines);
  TapFast(Panel().Upgrades()->UpgradeBtn());
  EXPECT_EQ(Data().GetMachineLevel(kToaster), 2);
  Press("upgrade");
  EXPECT_FALSE(game->CanTap("upgrade"));
  // Calls the handler directly, past the button that can no longer be tapped: at the top level the
  // handler itself has to refuse.
  Panel().Upgrades()->Upgrade();
  EXPECT_EQ(Data().GetMachineLevel(kToaster), kMaxUpgradeLevel);
}

TEST_F(UpgradesTest, ALockedTileExplainsItselfAndAnUnlockedOneOpensItsBox) {
  PreparePlayer({1, 2});
  Open(DetailTab::Ingredients);
  ExpectClosable("tile_35", "message/ok", UIType::ItemMessagePanel);
  // The key is "box_open" plus the id. 1100 is marked without a press on its tile in this test,
  // while the locked 35 stays at 0 although it was tapped.
  EXPECT_EQ(Settings::Instance().GetInt("box_open1100"), 1);
  EXPECT_EQ(Settings::Instance().GetInt("box_open35"), 0);
}

TEST_F(UpgradesTest, AnIngredientsDetailsComeOnTheGameClockAndTheTopLevelSellsNothing) {
  PreparePlayer({1, 8});
  Data().SetGold(0);
  Open(DetailTab::Ingredients);
  const UpgradeKind& kind = UpgradeKind::Ingredients();
  std::vector<int> unlocked;
  std::ranges::copy_if(kind.Ids(), std::back_inserter(unlocked), [&kind](int id) { return kind.IsUnlocked(id); });
  // One tile is shown first and another is switched to, so two unlocked entries are needed.
  ASSERT_GE(unlocked.size(), 2);
  const int chosen = unlocked[1];
  Press("tile_" + std::to_string(unlocked[0]));

  // Neither the new name nor a price to pay shows while the game stands still.
  const std::string name = kind.NameOf(chosen).Resolve();
  // At scale 0 the waits still run but game time does not advance. Back at scale 1, 0.3 seconds
  // are enough for the details to appear.
  Time::SetScale(0);
  game->Tap("tile_" + std::to_string(chosen));
  game->Wait(1);
  EXPECT_FALSE(Shows(name));
  EXPECT_FALSE(game->CanTap("upgrade"));
  Time::SetScale(1);
  game->Wait(0.3);
  EXPECT_TRUE(Shows(name));
  // The player has no gold, yet the button can be tapped: a shortage does not disable it, since
  // the tap leads to the top-up.
  EXPECT_TRUE(game->CanTap("upgrade"));

  Data().SetIngredientLevel(chosen, kMaxUpgradeLevel);
  // The level was changed behind the tab's back, so going to another tile and returning makes it
  // show the chosen one afresh.
  Press("tile_" + std::to_string(unlocked[0]));
  Press("tile_" + std::to_string(chosen));
  EXPECT_TRUE(Shows(name));
  EXPECT_FALSE(game->CanTap("upgrade"));
  EXPECT_EQ(kind.PriceOf(chosen), 1'000'000);
}

TEST_F(UpgradesTest, AnIngredientShortOfGoldIsToppedUpInRubiesUnderItsOwnName) {
  PreparePlayer({1, 8});
  const UpgradeKind& kind = UpgradeKind::Ingredients();
  const int id = kind.RecommendedId();
  const int price = kind.PriceOf(id);
  // One gold short costs the minimum of one ruby, hence 9 of the 10 rubies remain at the end.
  Data().SetGold(price - 1);
  Data().SetRuby(10);
  UpgradeListener listener;
  MessageManager::Instance().AddSubcriber(kind.traits.message, listener);
  Open(DetailTab::Ingredients);
  Press("upgrade");
  ASSERT_EQ(Stack().back(), UIType::UpgradeWithRubyPanel);
  EXPECT_EQ(kind.LevelOf(id), 1);
  Press("top_up/pay");
  game->Wait(0.5);
  EXPECT_EQ(kind.LevelOf(id), 2);
  EXPECT_EQ(Data().Ruby(), 9);
  // The message carries the full gold price, not just the part paid in rubies.
  EXPECT_EQ(listener.heard, (std::vector{std::pair(2, price)}));
  EXPECT_EQ(Events("spend_virtual_currency"),
            std::vector<std::string>{R"({"virtual_currency_name":"ruby","value":1,"item_name":"upgrade_ingredient"})"});
}

TEST_F(UpgradesTest, TheUpgradeButtonIsPointedAtOnlyWhileGoldAndRubiesPassAPrice) {
  PreparePlayer({1, 8});
  Open(DetailTab::Ingredients);
  const UpgradeKind& kind = UpgradeKind::Ingredients();
  int cheapest = std::numeric_limits<int>::max();
  for (const int id : kind.Ids()) {
    // Locked entries are left out, as their prices must not count towards the hint.
    if (kind.IsUnlocked(id)) cheapest = std::min(cheapest, kind.PriceOf(id));
  }
  const UpgradeTab& tab = *Panel().Upgrades();
  struct Case {
    int gold, rubies;
    bool isPointed;
  };
  // A ruby counts as 20 gold, and the sum must exceed the price, not just reach it: cheapest - 20
  // plus one ruby gives cheapest and no hint, while cheapest - 19 plus one ruby gives cheapest + 1
  // and a hint.
  for (const Case& test : {Case{cheapest, 0, false}, Case{cheapest - 20, 1, false}, Case{cheapest - 19, 1, true},
                           Case{cheapest + 1, 0, true}}) {
    Data().SetGold(test.gold);
    Data().SetRuby(test.rubies);
    // A zero vector means that there is nothing to point at.
    EXPECT_EQ(tab.GetUpgradeBtn(), test.isPointed ? tab.UpgradeBtn().WorldPosition() : Vec2{}) << test.gold;
  }
}

TEST_F(UpgradesTest, EveryEntryOfEveryCatalogueHasItsPictures) {
  PreparePlayer();
  // The hints count on the first two.
  EXPECT_EQ(UpgradeKind::Machines().Ids(), (std::vector{kToaster, 100, 120}));
  for (const RestaurantData& restaurant : Data().Restaurants()) {
    // Ids() and PictureOf() take no restaurant or level, so both are set on the player before the
    // catalogue is asked.
    Data().currentChapter = restaurant.id;
    for (int level = 1; level <= kMaxUpgradeLevel; ++level) {
      UpgradeRestaurant(restaurant.id, level);
      for (const UpgradeKind* kind : {&UpgradeKind::Machines(), &UpgradeKind::Ingredients()}) {
        for (const int id : kind->Ids()) EXPECT_TRUE(Pictures::Instance().Has(kind->PictureOf(id))) << id;
      }
    }
  }
}

TEST_F(UpgradesTest, TheIdleHandPointsAtTheUpgradeOrBackToTheLevels) {
  PreparePlayer({1, 8});
  Data().SetGold(1000);
  Open(DetailTab::Machines);
  // The position alone is not enough: a hand without an Image shows nothing, even if it happens to
  // lie inside the control's tap area.
  const auto pointsAt = [](const Node& control) {
    const auto& hand = *FindOnStage<NextTapHand>();
    return hand.Find<Image>() != nullptr && control.WorldTapArea().Contains(hand.WorldPosition());
  };
  game->Wait(5);
  EXPECT_TRUE(pointsAt(Panel().Upgrades()->UpgradeBtn()));
  Press("tile_100");
  EXPECT_FALSE(pointsAt(Panel().Upgrades()->UpgradeBtn()));
  // Without gold no upgrade is within reach, so the next idle hand goes to the levels, where gold
  // can be earned.
  Data().SetGold(0);
  game->Wait(5);
  EXPECT_TRUE(pointsAt(Panel().TabButton(DetailTab::Levels)));
}

TEST(TopUpPrice, IsARubyForTwentyGoldAndAtLeastOne) {
  // The shortfall is divided by 20 and rounded down, but not below one: 1000 gives 50, 40 gives 2,
  // 39 gives 1, and 10 gives 0, raised to 1. With no shortfall the price is 0, so the minimum
  // applies only when something is missing.
  for (const auto& [gold, rubies] : {std::pair{0, 50}, {960, 2}, {961, 1}, {990, 1}, {1000, 0}}) {
    EXPECT_EQ(TopUpPrice(1000, gold), rubies) << gold;
  }
}

TEST_F(UpgradesTest, TheTopUpChargesAndUpgradesOnceHoweverFastTheTaps) {
  PreparePlayer({1, 8});
  Data().SetGold(Data().GetMachineUpgradeCost(kToaster) - 1);
  Data().SetRuby(100);
  Open(DetailTab::Machines);
  // Closing the panel without paying is remembered in the settings.
  ExpectClosable("upgrade", "top_up/close", UIType::UpgradeWithRubyPanel);
  EXPECT_EQ(Settings::Instance().GetInt(stored::kDeclinedTopUp), 1);

  Press("upgrade");
  // Four quick taps must cost one ruby and give one level: 100 becomes 99, and the level is 2, not
  // 3.
  TapFast(*FindOnStage<TextButton>("pay"));
  EXPECT_EQ(Data().GetMachineLevel(kToaster), 2);
  EXPECT_EQ(Data().Ruby(), 99);
  EXPECT_EQ(Data().Gold(), 0);
}

TEST_F(UpgradesTest, TheTopUpTakesNothingItCannotUse) {
  PreparePlayer({1, 8});
  Open(DetailTab::Machines);
  Press("upgrade");
  auto& topUp = *FindOpenPopup<UpgradeWithRubyPanel>();
  Press("top_up/pay");
  // A payment that buys nothing leaves the panel open, which also keeps the reference valid for
  // the direct call below.
  EXPECT_FALSE(topUp.IsClosing());
  EXPECT_EQ(Data().GetMachineLevel(kToaster), 1);

  // As after a visit to the shop.
  Data().SetGold(Data().GetMachineUpgradeCost(kToaster) + 500);
  // Gold now covers the whole price, so the sale is made in gold alone and the extra 500 stay.
  topUp.OnClickUpgrade();
  EXPECT_EQ(Data().GetMachineLevel(kToaster), 2);
  EXPECT_EQ(Data().Gold(), 500);
}

}  // namespace
}  // namespace dravola
