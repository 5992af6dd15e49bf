/*
 * Plays each tutorial scene in kScenes from its first step to its last, under several kitchen
 * set-ups, and then looks closely at single scenes for timing, reports, locked stations and faulty
 * data. Enter starts the level that a scene belongs to. A step shows as the kStep target with the
 * game frozen, so WaitForStep and a tap take turns until ScriptedTutorial has left the stage. The
 * real level begins only after that, which is why several tests end with WaitForPlay.
 */
#include <fmt/core.h>

#include "engine/core/assets.h"
#include "engine/scene/stage.h"
#include "engine/text/text.h"
#include "game/dining/customers/customer_factory.h"
#include "game/dining/food/dish_picture.h"
#include "game/dining/food/food_factory.h"
#include "game/dining/food/product.h"
#include "game/foundation/catalogue/item_type.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/ui_controller.h"
#include "game/guidance/tutorials/scripted_tutorial.h"
#include "game/kitchen/kitchen.h"
#include "game/kitchen/machines/machine.h"
#include "game/online/analytics/app_metrica_tracking.h"
#include "support/level_test.h"

namespace dravola {
namespace {

// Each tutorial scene, and the level whose first play it is.
const std::map<std::string, LevelId> kScenes{
    {"Restaurant1_1", {1, 1}},   {"Restaurant1_2", {1, 2}},   {"Restaurant2_1", {2, 1}},    {"Restaurant2_2", {2, 5}},
    {"Restaurant2_3", {2, 25}},  {"Restaurant3_1", {3, 1}},   {"Restaurant3_2", {3, 8}},    {"Restaurant3_3", {3, 30}},
    {"Restaurant4_1", {4, 1}},   {"Restaurant4_2", {4, 5}},   {"Restaurant5_1", {5, 1}},    {"Restaurant5_2", {5, 8}},
    {"Restaurant6_1", {6, 1}},   {"Restaurant7_1", {7, 1}},   {"Restaurant7_2", {7, 5}},    {"Restaurant7_3", {7, 15}},
    {"Restaurant8_1", {8, 1}},   {"Restaurant8_2", {8, 3}},   {"Restaurant8_3", {8, 10}},   {"Restaurant8_4", {8, 18}},
    {"Restaurant9_1", {9, 1}},   {"Restaurant9_2", {9, 5}},   {"Restaurant9_3", {9, 11}},   {"Restaurant10_1", {10, 1}},
    {"Restaurant10_2", {10, 3}}, {"Restaurant10_3", {10, 9}}, {"Restaurant11_1", {11, 1}},  {"Restaurant11_2", {11, 3}},
    {"Restaurant12_1", {12, 1}}, {"Restaurant12_2", {12, 5}}, {"Restaurant12_3", {12, 18}}, {"Restaurant13_1", {13, 1}},
    {"Restaurant14_1", {14, 1}},
};

// The steps of a tutorial lie under "tutorial/", so they are told apart from the ordinary hints at
// "hint/target", which can show in the same level.
constexpr char kStep[] = "tutorial/hint/target";

class Tutorials : public LevelTest {
 protected:
  void Enter(const std::string& scene) { StartLevel(kScenes.at(scene), {}, scene); }

  // The game time until the next step is shown.
  double WaitForStep() {
    // Time::Now() is game time and stands still while a step is up, so the difference is the time
    // the game ran between two steps.
    const double start = Time::Now();
    EXPECT_TRUE(game->WaitUntil([this] { return game->CanTap(kStep); }));
    EXPECT_EQ(Time::Scale(), 0);
    return Time::Now() - start;
  }

  void TapSteps(int count) {
    for (int i = 0; i < count; ++i) {
      WaitForStep();
      game->Tap(kStep);
    }
  }

  void PlayToTheEnd() {
    // HasFailure() ends the loop when a step does not come; without it the tutorial would stay on
    // the stage and the loop would never finish.
    while (FindOnStage<ScriptedTutorial>() && !HasFailure()) {
      EXPECT_FALSE(UIController::Instance().CanBack());
      WaitForStep();
      EXPECT_FALSE(CustomerFactory::Instance().IsWorking());
      if (Shows("your customer") || Shows("first customer") || Shows("another customer")) {
        // A step that speaks of a customer must show the ordered dish in its spotlight, so it may
        // not come before the order.
        EXPECT_NE(FindOnStage<Spotlight>()->Find<DishPicture>(), nullptr) << "nobody has ordered yet";
      }
      // That text is for a step the player has got ahead of, which cannot happen when each tap
      // waits for its step.
      EXPECT_FALSE(Shows(Tr("tutorial_overtaken").Resolve()));
      for (const auto& text : game->Texts()) EXPECT_FALSE(text.overflow) << text.text;
      game->Tap(kStep);
    }
  }
};

class EveryTutorial : public Tutorials, public testing::WithParamInterface<std::string> {
 protected:
  void ExpectItServesItsDishes() {
    const std::string& scene = GetParam();
    Enter(scene);
    // Joins the orders of the customers in turn: {a} and {b, c} become a, b, c. The dishes served
    // must match in order as well as in number.
    std::vector<int> ordered;
    for (const TutorialCustomer& customer : DiningData::Load(scene).tutorialCustomers) {
      ordered.insert(ordered.end(), customer.orders.begin(), customer.orders.end());
    }
    for (const int dish : ordered) {
      // A dish still locked at the scene's level could not be served, so this names the culprit
      // before the play starts.
      EXPECT_TRUE(ProductFactory::Instance().IsProductUnlock(*FoodFactory::Instance().FindDish(dish))) << dish;
    }

    PlayToTheEnd();
    // This scene teaches the use of a pudding and ends with nothing served, so its orders are not
    // expected among the served foods.
    const bool teachesPudding = scene == "Restaurant2_3";
    EXPECT_EQ(LevelTally::Instance().servedFoods, teachesPudding ? std::vector<int>() : ordered);
    EXPECT_TRUE(LevelTally::Instance().burnedFoods.empty());
    WaitForPlay();
  }

  void SetUp() override {
    Reach(kScenes.at(GetParam()));
    // Only the pudding lesson needs them, but every scene gets them so that the set-up is the same
    // for all.
    Data().AddItem(ItemType::Pudding, 3);
  }
};

TEST_P(EveryTutorial, ServesItsDishes) { ExpectItServesItsDishes(); }

TEST_P(EveryTutorial, ServesThemWithInstantCooking) {
  // Must come before the scene is entered, as must the upgrade in the next test, so that the
  // kitchen starts with it.
  Catalogue().AddItem(ItemType::Instant_Cook);
  ExpectItServesItsDishes();
}

TEST_P(EveryTutorial, ServesThemInAnUpgradedKitchen) {
  UpgradeRestaurant(kScenes.at(GetParam()).chapter, 3);
  ExpectItServesItsDishes();
}

TEST_P(EveryTutorial, EndsForAPlayerWhoTapsEverythingBetweenItsSteps) {
  Data().tutorialsDue.Raise();  // the hints, which freeze the game too
  Enter(GetParam());
  const auto stations = FindOnStage<Kitchen>()->FindAll<Station>();
  for (std::size_t taps = 0; FindOnStage<ScriptedTutorial>(); ++taps) {
    ASSERT_LT(taps, 2000u);
    // A hint freezes the game, so it is tapped away before anything else. Otherwise the taps go
    // round the stations in turn: with 10 of them, tap 23 lands on number 3. The limit of 2000
    // taps stops a tutorial that never ends.
    if (game->CanTap("hint/target")) {
      game->Tap("hint/target");
    } else {
      game->TapAt(stations[taps % stations.size()]->WorldTapArea().Centre());
    }
  }
  // Hints can still come between the tutorial's end and the start of play, so the condition itself
  // taps them away while it waits.
  EXPECT_TRUE(game->WaitUntil([this] {
    if (game->CanTap("hint/target")) game->Tap("hint/target");
    return LevelTally::Instance().isPlaying;
  }));
}

// The map sorts its keys as text, and '0' comes before '_', so the scenes of Restaurant10 stand
// ahead of those of Restaurant1.
std::vector<std::string> SceneNames() {
  std::vector<std::string> names;
  for (const auto& [scene, level] : kScenes) names.push_back(scene);
  return names;
}

INSTANTIATE_TEST_SUITE_P(Tutorials, EveryTutorial, testing::ValuesIn(SceneNames()),
                         [](const auto& scene) { return scene.param; });

TEST_F(Tutorials, NoShippedSceneGoesUnplayed) {
  LaunchEmpty();
  auto shipped = Assets::Instance().List("kitchens");
  std::erase_if(shipped, [](const std::string& scene) { return !DiningData::Load(scene).isTut; });
  // Compares order as well as content, so the listed assets must come sorted as text like the
  // names from the map.
  EXPECT_EQ(shipped, SceneNames());
}

TEST_F(Tutorials, TheFirstReportsItsStepsAndSetsTheUserPropertiesOnce) {
  Enter("Restaurant1_1");
  std::vector<std::string> steps;
  // Connected once the scene is running, so what was reported during its start is not among the
  // steps. The name of a step is the value of the first parameter.
  AppMetricaTracking::Instance().reported.Connect(Controller(), [&](const auto&, const AnalyticsParameters& given) {
    steps.push_back(std::get<std::string>(given.front().value));
  });
  EXPECT_NEAR(WaitForStep(), 0.5, 0.05);
  EXPECT_EQ(UserProperty("Level"), "1_1_0");
  PlayToTheEnd();
  EXPECT_EQ(steps, (std::vector<std::string>{"TutLevel1_OrderTut", "TutLevel1_BreadTut", "TutLevel1_MachineTut",
                                             "TutLevel1_JamTut", "TutLevel1_SandwichJamTut"}));
  EXPECT_EQ(Events("tut_level_1"), std::vector<std::string>{R"({"first_food":1})"});

  WaitForPlay();
  Enter("Restaurant1_1");
  WaitForStep();
  // The beginning is reported at each entry, so the second visit makes two.
  EXPECT_EQ(Events("tutorial_begin").size(), 2u);
  EXPECT_EQ(UserProperty("Level"), "1_1_1");
}

TEST_F(Tutorials, AStepTakesOnlyATapOnItsStation) {
  Enter("Restaurant1_1");
  TapSteps(2);
  WaitForStep();
  // Neither the jam nor the back key may move the step on, and the empty stack shows that no pause
  // panel opened.
  game->TapAt(FindOnStage<Node>("jam")->WorldPosition());
  game->Back();
  EXPECT_TRUE(game->CanTap(kStep));
  EXPECT_TRUE(Stack().empty());
  game->TapAt(FindOnStage<Node>("bread")->WorldPosition());
  // The tap on the bread counted, for a further step came, after 4 of game time.
  EXPECT_NEAR(WaitForStep(), 4, 0.05);
}

TEST_F(Tutorials, APauseBetweenStepsHoldsTheNextOneBack) {
  Enter("Restaurant1_1");
  TapSteps(3);
  game->SetFocus(false);
  game->SetFocus(true);
  // The next step is due 4 after the third tap, as the test above measures, so 10 would bring it
  // if the pause did not hold it.
  game->Wait(10);
  EXPECT_EQ(FindOnStage<Spotlight>(), nullptr);
  Press("pause_panel/continue");
  PlayToTheEnd();
  EXPECT_EQ(LevelTally::Instance().servedFoods.size(), 1u);
}

TEST_F(Tutorials, TheComboLessonBeginsAfterAMomentAndPaysItsBonus) {
  Enter("Restaurant1_2");
  EXPECT_NEAR(WaitForStep(), 0.7, 0.05);
  PlayToTheEnd();
  EXPECT_EQ(LevelTally::Instance().comboGold, 5);
  EXPECT_EQ(Events("tut_first_combo").size(), 1u);
}

// The step after a machine starts waits for its work time and a margin, or only a moment with instant cooking; the
// burger's grill waits its full time either way.
TEST_F(Tutorials, TheMachineStepWaitsForTheWorkTimeOrAMomentWithInstantCooking) {
  // The margin is added to the machine's work time, and waitsInFull marks the scene where instant
  // cooking does not shorten the wait.
  const struct {
    const char* scene;
    const char* machine;
    double margin;
    bool waitsInFull;
  } kWaits[]{
      {"Restaurant4_1", "pot_1", 0.1, false},  {"Restaurant2_1", "patty_grill_1", 0.1, true},
      {"Restaurant3_2", "churn", 0.25, false}, {"Restaurant7_3", "juicer", 0.25, false},
      {"Restaurant8_2", "pan_1", 0.1, false},  {"Restaurant12_1", "dimple_pan", 0.25, false},
  };
  for (const auto& wait : kWaits) {
    for (const bool isInstant : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, instant cooking {}", wait.scene, isInstant));
      // Done anew in each pass, and before the item is added and the scene entered.
      Reach(kScenes.at(wait.scene));
      if (isInstant) Catalogue().AddItem(ItemType::Instant_Cook);
      Enter(wait.scene);
      TapSteps(2);
      // Get takes a Field, so the name is parsed as a JSON string with its quotes, such as
      // "pot_1".
      const int machineId =
          FindOnStage<Kitchen>()->Get<Machine>(Field::Parse(fmt::format(R"("{}")", wait.machine), "the test")).Id();
      const double workTime = DataController::Instance().GetMachineWorkTime(machineId);
      // For pot_1 the wait is its work time plus 0.1, or 0.2 with instant cooking; for
      // patty_grill_1 it is the work time plus 0.1 in both passes.
      EXPECT_NEAR(WaitForStep(), isInstant && !wait.waitsInFull ? 0.2 : workTime + wait.margin, 0.05);
    }
  }
}

TEST_F(Tutorials, AStepThatThePlayerHasOvertakenPointsAtNoEmptyPlate) {
  Enter("Restaurant1_1");
  TapSteps(5);
  // Serves the finished sandwich before the step that would ask for it, so that step finds an
  // empty plate.
  game->Tap("plate_1");
  WaitForStep();
  game->Wait(0.5);
  EXPECT_TRUE(Shows(Tr("tutorial_overtaken").Resolve()));
  // The overtaken step points at no station, so a tap at the origin is enough to end it.
  game->TapAt({});
  WaitForPlay();
  EXPECT_EQ(LevelTally::Instance().servedFoods.size(), 1u);
  EXPECT_EQ(Events("tut_level_1").size(), 1u);
}

TEST_F(Tutorials, ThePuddingLessonUsesOneOnItsImpatientCustomers) {
  Reach({2, 25});
  Data().AddItem(ItemType::Pudding, 3);
  // Read after the puddings are added, so the check below holds whatever the player had before.
  const int stock = Data().GetItemQuantity(ItemType::Pudding);
  Enter("Restaurant2_3");
  PlayToTheEnd();
  EXPECT_EQ(Data().GetItemQuantity(ItemType::Pudding), stock - 1);
  // This is the customer with the least time left, so all the others have 30 or more.
  EXPECT_EQ(CustomerFactory::Instance().GetCustomerHasShortestWaitime()->RemainTime(), 30);
}

TEST_F(Tutorials, ThePatisserieKeepsTwoStationsLockedUntilTheEnd) {
  Enter("Restaurant6_1");
  EXPECT_FALSE(game->CanTap("mousse_maker"));
  EXPECT_TRUE(game->CanTap("cream_churn"));
  // The cream churn can be tapped at first and is locked by the second step, whereas the mousse
  // maker is locked from the start.
  TapSteps(2);
  EXPECT_FALSE(game->CanTap("cream_churn"));
  PlayToTheEnd();
  WaitForPlay();
  EXPECT_TRUE(game->CanTap("mousse_maker"));
  EXPECT_TRUE(game->CanTap("cream_churn"));
}

TEST_F(Tutorials, AFaultySceneIsNamedWithItsField) {
  Reach({1, 1});
  const std::string path = "kitchens/Restaurant1_1.json";
  // A copy of the text, which has to outlive the game that is reset in the loop.
  const std::string sound = *Assets::Instance().Read(path);
  const struct {
    const char *from, *to, *field;
  } faults[]{
      {"FirstPlayTutorial", "LastPlayTutorial", "tutorial"},
      {"\"toaster_1\"", "\"jam\"", "roles.breadMachine"},
      {"\"servePlate\"", "\"plate\"", "roles.servePlate"},
  };
  for (const auto& [from, to, field] : faults) {
    // The old game has to go first, so that Enter launches a new one that sees the altered asset.
    game.reset();
    options.extraAssets[path] = Replaced(sound, from, to);
    try {
      Enter("Restaurant1_1");
      ADD_FAILURE() << "accepted " << to;
    } catch (const DataError& error) {
      // The message must begin with the file and the field, as in "kitchens/Restaurant1_1.json:
      // roles.breadMachine" for the second fault.
      EXPECT_TRUE(std::string_view(error.what()).starts_with(path + ": " + field)) << error.what();
    }
  }
}

}  // namespace
}  // namespace dravola
