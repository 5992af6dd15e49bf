#include "engine/draw/pictures.h"
#include "game/menu/restaurant/next_tap_hand.h"
#include "game/menu/upgrades/upgrade_tab.h"
#include "game/shop/upgrade_with_ruby_panel.h"
#include "platform/settings.h"
#include "support/restaurant_test.h"

namespace dravola {
namespace {

constexpr int kToaster = 110;

struct UpgradeListener : IMessageHandle {
  void Handle(const Message& message) override { heard.emplace_back(message.IntAt(0), message.IntAt(1)); }
  std::vector<std::pair<int, int>> heard;
};

class UpgradesTest : public RestaurantTest {
 protected:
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
    const int id = kind->RecommendedId();
    const int price = kind->PriceOf(id);
    const int experience = Data().Experience() + kind->ExperienceOf(id);
    UpgradeListener listener;
    MessageManager::Instance().AddSubcriber(kind->traits.message, listener);
    Data().SetGold(price);
    Press(std::string(kind->traits.name) + "_tab");
    Press("upgrade");
    EXPECT_EQ(kind->LevelOf(id), 2);
    EXPECT_EQ(Data().Gold(), 0);
    EXPECT_EQ(Data().Experience(), experience);
    EXPECT_EQ(listener.heard, (std::vector{std::pair(2, price)}));
  }
  game->Restart(Driver::Exit::Kill);
  LoadPlayer();
  EXPECT_EQ(Data().GetMachineLevel(kToaster), 2);
}

TEST_F(UpgradesTest, FastTapsBuyOneLevelAndTheTopLevelSellsNothing) {
  PreparePlayer({1, 8});
  Data().SetGold(20'000'000);
  Open(DetailTab::Machines);
  TapFast(Panel().Upgrades()->UpgradeBtn());
  EXPECT_EQ(Data().GetMachineLevel(kToaster), 2);
  Press("upgrade");
  EXPECT_FALSE(game->CanTap("upgrade"));
  Panel().Upgrades()->Upgrade();
  EXPECT_EQ(Data().GetMachineLevel(kToaster), kMaxUpgradeLevel);
}

TEST_F(UpgradesTest, ALockedTileExplainsItselfAndAnUnlockedOneOpensItsBox) {
  PreparePlayer({1, 2});
  Open(DetailTab::Ingredients);
  ExpectClosable("tile_35", "message/ok", UIType::ItemMessagePanel);
  EXPECT_EQ(Settings::Instance().GetInt("box_open1100"), 1);
  EXPECT_EQ(Settings::Instance().GetInt("box_open35"), 0);
}

TEST_F(UpgradesTest, EveryEntryOfEveryCatalogueHasItsPictures) {
  PreparePlayer();
  // The hints count on the first two.
  EXPECT_EQ(UpgradeKind::Machines().Ids(), (std::vector{kToaster, 100, 120}));
  for (const RestaurantData& restaurant : Data().Restaurants()) {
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
  const auto pointsAt = [](const Node& control) {
    const auto& hand = *FindOnStage<NextTapHand>();
    return hand.Find<Image>() != nullptr && control.WorldTapArea().Contains(hand.WorldPosition());
  };
  game->Wait(5);
  EXPECT_TRUE(pointsAt(Panel().Upgrades()->UpgradeBtn()));
  Press("tile_100");
  EXPECT_FALSE(pointsAt(Panel().Upgrades()->UpgradeBtn()));
  Data().SetGold(0);
  game->Wait(5);
  EXPECT_TRUE(pointsAt(Panel().TabButton(DetailTab::Levels)));
}

TEST(TopUpPrice, IsARubyForTwentyGoldAndAtLeastOne) {
  for (const auto& [gold, rubies] : {std::pair{0, 50}, {960, 2}, {961, 1}, {990, 1}, {1000, 0}}) {
    EXPECT_EQ(TopUpPrice(1000, gold), rubies) << gold;
  }
}

TEST_F(UpgradesTest, TheTopUpChargesAndUpgradesOnceHoweverFastTheTaps) {
  PreparePlayer({1, 8});
  Data().SetGold(Data().GetMachineUpgradeCost(kToaster) - 1);
  Data().SetRuby(100);
  Open(DetailTab::Machines);
  ExpectClosable("upgrade", "top_up/close", UIType::UpgradeWithRubyPanel);
  EXPECT_EQ(Settings::Instance().GetInt(stored::kDeclinedTopUp), 1);

  Press("upgrade");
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
  EXPECT_FALSE(topUp.IsClosing());
  EXPECT_EQ(Data().GetMachineLevel(kToaster), 1);

  // As after a visit to the shop.
  Data().SetGold(Data().GetMachineUpgradeCost(kToaster) + 500);
  topUp.OnClickUpgrade();
  EXPECT_EQ(Data().GetMachineLevel(kToaster), 2);
  EXPECT_EQ(Data().Gold(), 500);
}

}  // namespace
}  // namespace dravola
