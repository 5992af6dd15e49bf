/*
 * Checks dishes from the making to the order: how toppings merge, when a tap throws a dish away,
 * which pictures it is drawn with, and how a wave's text becomes lists of dishes. The dish tests
 * work on food made in an open room, while the order tests build an OrderFactory straight from
 * text and compare its lists. Two tests feed in altered data, a kitchen file and a remote level,
 * and look at how it is turned down.
 */
#include "dining/dining_test.h"
#include "engine/core/assets.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "game/dining/customers/order_factory.h"
#include "game/dining/food/product.h"
#include "game/foundation/remote/firebase_service_controller.h"

namespace dravola {
namespace {

using Dishes = DiningTest;
using Orders = DiningTest;

std::map<int, int> CountDishes(const OrderFactory& wave) {
  std::map<int, int> counts;
  for (const auto& order : wave.orders) {
    for (const int dish : order) ++counts[dish];
  }
  return counts;
}

TEST_F(Dishes, AToppingMergesOnlyIntoADishThatListsIt) {
  Open();
  Food& toast = Make(kToast);
  // A refused merge answers null and leaves the dish in play, while a successful one puts the old
  // dish away and returns a new one.
  EXPECT_EQ(toast.MergeFood(10), nullptr) << "cream goes on jam only";
  EXPECT_TRUE(toast.IsActive());

  Food* jamToast = toast.MergeFood(5);
  ASSERT_NE(jamToast, nullptr);
  EXPECT_EQ(jamToast->FoodId(), kJamToast);
  EXPECT_EQ(jamToast->Parent(), &ActiveScene());
  EXPECT_FALSE(toast.IsActive());
  EXPECT_EQ(Make(kCoffee).MergeFood(5), nullptr);
  // A dish's id is the sum of its ingredients: 1100 and 5 make 1105. But 1100, 5 and 25 make 1130,
  // the id of egg toast, so a matching sum alone must not be taken for a recipe.
  EXPECT_EQ(FoodFactory::Instance().GetMergeFoodId(std::array{1100, 5, 25}), FoodFactory::kNoFood) << "egg's sum";
}

TEST_F(Dishes, OnlyAQuickSecondTapThrowsAnUnwantedDishAway) {
  Open();
  std::vector<int> binned;
  FoodFactory::Instance().foodTossed.Connect(Tally(), [&](int id) { binned.push_back(id); });
  Food& toast = Make(kToast);
  EXPECT_FALSE(toast.OnClick());
  game->Wait(0.6);
  // After 0.6 seconds the second tap is too late and counts as a new first one, so the tap 0.4
  // seconds after it throws the dish away.
  EXPECT_FALSE(toast.OnClick());
  game->Wait(0.4);
  EXPECT_TRUE(toast.OnClick());

  Food& next = Make(kToast);
  EXPECT_EQ(&next, &toast) << "from the pool";
  EXPECT_FALSE(next.OnClick()) << "the last dish's tap does not count";
  // With `isToss` already set, even a quick second tap throws nothing away, and `binned` keeps its
  // one entry.
  next.isToss = true;
  EXPECT_FALSE(next.OnClick());
  EXPECT_EQ(binned, std::vector{kToast});
}

TEST_F(Dishes, LayersFollowTheFileAndTheUpgradesWithTheLidOnTop) {
  // Only ingredient 2100 is raised to 3. Bun and crown both follow it, at the bottom and the top,
  // while the layer between them stays at 1.
  DataController::Instance().GetGameData().SetIngredientState(2100, 3);
  Open("Restaurant2");
  const auto layers = Make(2106).FindAll<Image>();
  ASSERT_EQ(layers.size(), 3u);
  EXPECT_EQ(layers[0]->PictureName(), "kitchens/r02/food/bun_3");
  EXPECT_TRUE(layers[1]->PictureName().ends_with("_1"));
  EXPECT_EQ(layers[2]->PictureName(), "kitchens/r02/food/crown_3");
}

TEST_F(Dishes, AFaultyFileIsNamedWithItsField) {
  const std::string sound = R"({"art": "kitchens/r01", "seats": [0, 400],
      "ingredients": [{"id": 1100, "picture": "food/toast_{food}"}, {"id": 5, "picture": "food/jam_{food}"}],
      "dishes": [[1100, 5]], "unfinished": [[1100]], "customers": [{"seat": 1, "orders": [1105]}]})";
  // Each row spoils one place in a text that is otherwise sound, so the complaint must name that
  // place. Swapping the order in `unfinished` still gives 1105, the finished dish's id, and two
  // seats are numbered 0 and 1, which makes 2 one too many.
  const struct {
    const char *from, *to, *complaint;
  } faults[]{
      {"kitchens/r01", "kitchens/r99", "cafe.json: art: no picture"},
      {"[0, 400]", "[]", "cafe.json: seats:"},
      {"jam_", "honey_", "cafe.json: ingredients[1].picture: no picture"},
      {"[[1100, 5]]", "[[1100, 6]]", "cafe.json: dishes[0][1]: unknown ingredient 6"},
      {"[[1100]]", "[[5, 1100]]", "cafe.json: unfinished[0]: another dish adds up to 1105"},
      {"\"seat\": 1", "\"seat\": 2", "cafe.json: customers[0].seat: no such seat"},
      {"[1105]", "[1106]", "cafe.json: customers[0].orders[0]: unknown dish 1106"},
  };
  for (const auto& [from, to, complaint] : faults) {
    try {
      const Field file = Field::Parse(Replaced(sound, from, to), "cafe.json");
      DiningData::Parse(file).AddTutorial(file);
      // Reached only when nothing was thrown.
      ADD_FAILURE() << "accepted " << to;
    } catch (const DataError& error) {
      EXPECT_TRUE(std::string_view(error.what()).starts_with(complaint)) << error.what();
    }
  }
}

TEST_F(Orders, SharesDecideTheCopiesAndTheLastDishTakesTheRest) {
  Open();
  // Five customers with two dishes each, so a share of 30 is 3 of the ten.
  const std::string ten = "11_11_11_11_11";
  using Counts = std::map<int, int>;
  EXPECT_EQ(CountDishes(OrderFactory(ten, "1000_30", false)), (Counts{{kCoffee, 3}, {kToast, 7}}));
  EXPECT_EQ(CountDishes(OrderFactory(ten, "1100_75", false)), (Counts{{kCoffee, 2}, {kToast, 8}}));
  // Coffee has used up all ten by the time toast's share comes, so toast gets none.
  EXPECT_EQ(CountDishes(OrderFactory(ten, "1000_100-1100_70", false)), (Counts{{kCoffee, 10}}));
  // Without shares the two dishes of size 2 split five orders evenly: 2.5 becomes 2, and the last
  // takes the other 3.
  EXPECT_EQ(CountDishes(OrderFactory("2_22_22", "", false)), (Counts{{kJamToast, 2}, {kEggToast, 3}}));
}

TEST_F(Orders, HoldOnlyUnlockedDishesOfTheSizesAsked) {
  level.id = 1;
  Open();
  using Wave = std::vector<std::vector<int>>;
  // At level 1 toast is the one dish of size 1 and jam toast the one of size 2, so the lists can
  // be compared exactly.
  EXPECT_EQ(OrderFactory("12_2_211", "", false).orders,
            (Wave{{kToast, kJamToast}, {kJamToast}, {kJamToast, kToast, kToast}}));
  EXPECT_EQ(OrderFactory("3", "", false).orders, Wave{{kJamToast}}) << "the nearest size stands in";
}

TEST_F(Orders, ATutorialsOwnCustomersComeOffTheWave) {
  for (const auto& [levelId, left] : {std::pair{12, 4u}, {13, 3u}}) {
    level.id = levelId;
    Open();
    // The last argument makes room for the tutorial's customers: of five, level 12 takes off one
    // and level 13 two.
    EXPECT_EQ(OrderFactory("1_1_1_1_1", "", true).orders.size(), left);
  }
}

TEST_F(Orders, ARemoteLevelThatOrdersASizeNotYetUnlockedIsTurnedDown) {
  auto& catalogue = LevelDataController::Instance();
  const auto firstWave = [&](int levelId) {
    const std::string key = "level_1_" + std::to_string(levelId);
    std::string text = *Assets::Instance().Read("text/LevelsData/" + key + ".json");
    // Finds the quote that opens the first wave. The text put in behind it adds a customer with
    // three dishes of size 3 in front of the others.
    const std::size_t wave = text.find('"', text.find('[', text.find("\"waves\"")));
    FirebaseServiceController::Instance().Activate({{key, text.insert(wave + 1, "333_")}});
    catalogue.LoadLevel(1, levelId);
    return catalogue.currentLevel->waves[0];
  };
  EXPECT_TRUE(firstWave(7).starts_with("333_")) << "cream comes with level 7";
  // One level earlier no dish of size 3 is unlocked, so the loaded wave must lack the added
  // customer.
  EXPECT_FALSE(firstWave(6).starts_with("333_"));
  EXPECT_TRUE(Logged("no dish of size 3"));
}

}  // namespace
}  // namespace dravola
