// Plates, trays, toppings and the bin.
#include "game/dining/food/food.h"
#include "game/foundation/catalogue/item_type.h"
#include "game/kitchen/plates/serve_plate_controller.h"
#include "kitchen/kitchen_test.h"

namespace dravola {
namespace {

// Plates with toppings that depend on one another. Dishes are laid straight onto plates, so no
// test has to wait for cooking.
class PlateTest : public KitchenTest {
 protected:
  // The jam names the bread holder as its source and the cream names the jam as what must come
  // first, while the eggs name nothing. These links decide which station hops when a topping is
  // refused. Set level.id before calling this, as Open decides what is unlocked.
  void OpenWithToppings() {
    AddPlates();
    Add("toaster", "BreadMachine", std::string(R"("id": 110, "foodId": 1100)") + kPlates);
    Add("bread", "IngredientHolder", R"("id": 1100, "machines": ["toaster"])");
    Add("jam", "ToppingIngredient", std::string(R"("foodId": 5, "ingredientHolders": "bread")") + kPlates);
    Add("cream", "ToppingIngredient", std::string(R"("foodId": 10, "priorityIngredient": ["jam"])") + kPlates);
    Add("eggs", "ToppingIngredient", std::string(R"("foodId": 30)") + kPlates);
    Open();
  }

  bool Lay(const std::string& plate, int dishId) { return The<ServePlateController>(plate).StoreCookedFood(dishId); }

  // The stations that hop when this one is tapped.
  std::string HopsAfterTapOn(const std::string& station) {
    game->Wait(0.3);
    Tap(station);
    game->Wait(0.05);
    std::string names;
    for (const Station* each : kitchen->FindAll<Station>()) {
      if (each->Children().front()->position.y < 0) names += each->name;
    }
    return names;
  }
};

TEST_F(PlateTest, AToppingGoesOnTheFirstDishThatTakesItAndATapServesIt) {
  OpenWithToppings();
  Lay("plate_1", kEggToast);
  Lay("plate_2", kToast);
  Lay("plate_3", kToast);
  // An occupied plate refuses a second dish and keeps the first.
  EXPECT_FALSE(Lay("plate_1", kToast));
  // The jam passes over the egg toast and lands on plate_2, the first plain toast. The cream then
  // finds its jam there, and plate_3 stays plain.
  Tap("jam");
  Tap("cream");
  EXPECT_EQ(OnPlates(), (Dishes{kEggToast, kCreamToast, kToast}));

  Order({kCreamToast});
  Tap("plate_1");
  Tap("plate_2");
  EXPECT_EQ(OnPlates(), (Dishes{kEggToast, 0, kToast}));
  EXPECT_EQ(Tally().servedFoods, Dishes{kCreamToast});
  EXPECT_FALSE(game->CanTap("plate_2"));
}

TEST_F(PlateTest, ARefusedToppingPointsAtWhatIsMissing) {
  OpenWithToppings();
  EXPECT_EQ(HopsAfterTapOn("jam"), "plate_1");
  EXPECT_EQ(HopsAfterTapOn("cream"), "jam");
  // With the first plate taken by a dish that needs no jam, the jam points to the bread that a new
  // toast would come from. The eggs name no holder, so they point to the first empty plate,
  // plate_2.
  Lay("plate_1", kCreamToast);
  EXPECT_EQ(HopsAfterTapOn("jam"), "bread");
  EXPECT_EQ(HopsAfterTapOn("eggs"), "plate_2");
  Lay("plate_3", kToast);
  // The toast on plate_3 takes the eggs, so nothing is refused and nothing hops.
  EXPECT_EQ(HopsAfterTapOn("eggs"), "");
}

TEST_F(PlateTest, ALockedToppingIsNotThere) {
  level.id = 3;
  OpenWithToppings();
  EXPECT_TRUE(game->CanTap("jam"));
  EXPECT_FALSE(game->CanTap("eggs"));
}

TEST_F(PlateTest, WithAutoServeAWantedDishLeavesByItselfButARawPizzaStays) {
  OpenWithToppings();
  Boost(ItemType::AutoServe);
  Lay("plate_1", kToast);
  Lay("plate_2", kJamToast);
  Order({kJamToast});
  game->Step();
  EXPECT_EQ(OnPlates(), (Dishes{kToast, 0, 0}));
  EXPECT_TRUE(kitchen->Find("auto_serve"));

  constexpr int kMargherita = 104101;
  OpenScene("Restaurant52");
  Lay("peel_1", kMargherita);
  Order({kMargherita});
  game->Wait(1);
  // The jam toast served above must not show here, so this also relies on a newly opened scene
  // starting with an empty tally.
  EXPECT_TRUE(Tally().servedFoods.empty());
}

TEST_F(PlateTest, TheBinCountsEveryThrowAndTellsOfABrokenConditionOnceAMoment) {
  level.conditionType.fill(static_cast<int>(ConditionKind::NoThrownFood));
  OpenWithToppings();
  game->Wait(1);
  // Nobody has ordered the toast, so two taps in a row throw it away and leave plate_1 free for
  // the next call.
  const auto bin = [this] {
    Lay("plate_1", kToast);
    Tap("plate_1");
    Tap("plate_1");
  };
  bin();
  bin();
  // Two throws in quick succession give a single message, though both are counted.
  ASSERT_EQ(heard.size(), 1);
  EXPECT_EQ(heard[0].SenderAt(2), &The("bin"));

  // The pause lets the quiet moment after the last message run out, so the silence that follows
  // comes from isPlaying being false. The throw itself is still counted.
  game->Wait(1);
  Tally().isPlaying = false;
  bin();
  EXPECT_EQ(heard.size(), 1);
  EXPECT_EQ(Tally().throwFoods.size(), 3);
}

TEST_F(PlateTest, TheSkewerTrayTakesOneForEachUpgradeLevelAndServesThemOneByOne) {
  Add("tray", "YakitoriServePlateController",
      R"("id": 110, "idMachine": 110, "foodId": 1100, "slots": [[0, 0], [1, 0], [2, 0], [3, 0], [4, 0]])");
  Open(2);
  // One delivery fills the tray with two skewers at upgrade level 2, so a second delivery finds no
  // room.
  EXPECT_TRUE(Lay("tray", kToast));
  EXPECT_FALSE(Lay("tray", kToast));
  std::vector<float> places;
  for (const Food* skewer : The("tray").FindAll<Food>()) places.push_back(skewer->Parent()->position.x);
  // The skewers hang from their slots, and two of them spread evenly over five slots take the
  // second and the fourth.
  EXPECT_EQ(places, (std::vector{1.f, 3.f}));

  Order({kToast, kToast});
  Tap("tray");
  EXPECT_EQ(The("tray").Portions(), 1);
  Boost(ItemType::AutoServe);
  game->Step();
  EXPECT_EQ(Tally().servedFoods, (Dishes{kToast, kToast}));
}

TEST_F(PlateTest, TheSideTrayGivesAPortionOnlyToADishThatTakesIt) {
  AddPlates();
  Add("tray", "AsparagusIngredientPlate",
      std::string(R"("id": 30, "idMachine": 110, "slots": [[0, 0], [1, 0], [2, 0]])") + kPlates);
  Open(3);
  Lay("tray", kEgg);
  Lay("plate_1", kJamToast);
  // Two taps would throw a dish off a plate. On the tray they must cost nothing while the only
  // dish, a jam toast, refuses the side.
  Tap("tray");
  Tap("tray");
  EXPECT_EQ(The("tray").Portions(), 3);
  Lay("plate_3", kToast);
  Tap("tray");
  EXPECT_EQ(OnPlates(), (Dishes{kJamToast, 0, kEggToast}));
  EXPECT_EQ(The("tray").Portions(), 2);
}

}  // namespace
}  // namespace dravola
