/*
 * Follows food through machines that can burn it, from the holder's tap through cooking, waiting
 * and burning to the plate or the bin, along with the clock, messages, boosters and the end of the
 * level. OpenWith sets up two toasters that share a holder and three plates; OpenPizzeria sets up
 * one oven loaded from a single plate. Both restart the game, so whatever a test does to the
 * running game must come after them. Times are measured in game seconds on machine "a".
 */
#include "game/kitchen/machines/burning_machine.h"

#include "game/foundation/catalogue/item_type.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/player/player_classify_controller.h"
#include "game/kitchen/machines/machine_clock_controller.h"
#include "game/kitchen/plates/serve_plate_controller.h"
#include "kitchen/kitchen_test.h"

namespace dravola {
namespace {

using enum MachineStates;
using Face = MachineClockController::Face;

class BurningMachineTest : public KitchenTest {
 protected:
  // Two machines, "a" and "b", fed by "holder".
  void OpenWith(const std::string& type = "BreadMachine", int foodId = kToast) {
    // The plates come first only in the layout; the machines refer to them by name through
    // kPlates. Both machines get the same food, whose id the holder carries as well.
    AddPlates();
    const std::string food = std::to_string(foodId);
    for (const char* name : {"a", "b"}) Add(name, type, R"("id": 110, "style": "toast", "foodId": )" + food + kPlates);
    Add("holder", "IngredientHolder", R"("machines": ["a", "b"], "id": )" + food);
    Open();
  }

  // There is just one plate here, so OnPlates gives a list of one. Toast stands in for the bare
  // dough, and only the two dishes in cookableFoodIds can be baked.
  void OpenPizzeria() {
    Add("plate_1", "PizzaPlate", R"("id": 100, "pizzaMachine": "a")");
    Add("a", "PizzaMachine", R"("id": 110, "foodId": 1100, "cookableFoodIds": [1105, 1130])");
    Open();
  }

  void Lay(int dishId) { The<ServePlateController>("plate_1").StoreCookedFood(dishId); }

  // Counts from the call and not from the state before, so it must be called as soon as that state
  // begins. It watches "a" only.
  double SecondsUntil(MachineStates state) {
    const double start = Time::Now();
    EXPECT_TRUE(game->WaitUntil([&] { return StateOf("a") == state; }));
    return Time::Now() - start;
  }

  Face ClockFace() const {
    // The clock goes by its machine's name with "_clock" added. Having no clock counts as showing
    // no face.
    const auto* clock = kitchen->Find<MachineClockController>("a_clock");
    return clock ? clock->CurrentActiveClock() : Face::None;
  }
};

TEST_F(BurningMachineTest, EveryMemberCooksHandsOnBurnsAndIsRestoredByASecondChance) {
  // Pins the number of members, so that one missing from the list cannot slip through the loop
  // untested.
  ASSERT_EQ(BurningMachine::Members().size(), 10);
  for (const auto& member : BurningMachine::Members()) {
    SCOPED_TRACE(member.name);
    // These two put their food on a dish that already lies on a plate: egg 30 on the toast 1100 of
    // plate_2 gives 1130. The others need an empty plate and fill plate_1.
    const bool addsToDish = member.name == "SausageMachine" || member.name == "GrillPorkMachine";
    const int foodId = addsToDish ? kEgg : kToast;
    OpenWith(std::string(member.name), foodId);
    The<ServePlateController>("plate_2").StoreCookedFood(kToast);

    Tap("holder");
    EXPECT_EQ(StateOf("b"), Standby);
    EXPECT_NEAR(SecondsUntil(Completed), kWork110, 0.06);
    EXPECT_EQ(std::ranges::count(game->Sounds(), "toast"), 1);
    EXPECT_NEAR(SecondsUntil(Burned), 15, 0.03);
    EXPECT_EQ(Tally().burnedFoods, Dishes{foodId});

    // The second chance turns burned food back into finished food with the full 15 seconds before
    // it burns again, and the tap can then serve it.
    The<Machine>("a").BackToWorkingStatus();
    EXPECT_FLOAT_EQ(The<Machine>("a").TimeRemain(), 15);
    Tap("a");
    EXPECT_EQ(StateOf("a"), Standby);
    EXPECT_EQ(OnPlates(), (addsToDish ? Dishes{0, kEggToast, 0} : Dishes{kToast, kToast, 0}));
  }
}

TEST_F(BurningMachineTest, AStationActsOnThePressAndAHolderMovesOnToTheNextFreeMachine) {
  OpenWith();
  // Only a press is posted, without a release, so a station that waited for the whole tap would
  // still be idle.
  Input::Instance().Post({InputEvent::Kind::Press, The("holder").position});
  game->Step();
  EXPECT_EQ(StateOf("a"), Working);
  game->Wait(1);
  // The first tap goes to "b", as "a" is busy. The second finds both busy and must change nothing:
  // "a" has about 3.4 - 1 = 2.4 seconds left, so its work did not start over.
  Tap("holder");
  Tap("holder");
  EXPECT_EQ(StateOf("b"), Working);
  EXPECT_NEAR(The<Machine>("a").TimeRemain(), kWork110 - 1, 0.1);
}

TEST_F(BurningMachineTest, FoodThatNoPlateTakesStaysWhileItsClockChangesFaceAndNeedsADoubleTapOnceBurned) {
  OpenWith();
  for (ServePlateController* plate : kitchen->Plates()) plate->StoreCookedFood(kToast);
  Tap("holder");
  EXPECT_EQ(ClockFace(), Face::Work);
  SecondsUntil(Completed);
  Tap("a");
  // The warning begins past three quarters of the 15 seconds, which is 11.25. The waits end on
  // either side of it, at about 11.1 and 11.3.
  game->Wait(11.1);
  EXPECT_EQ(ClockFace(), Face::Wait);
  game->Wait(0.2);
  EXPECT_EQ(ClockFace(), Face::Warning);
  SecondsUntil(Burned);
  EXPECT_EQ(ClockFace(), Face::None);

  Tap("a");
  // Taps 0.55 seconds apart count as two single ones, so the food stays. The third follows the
  // second at once, makes a double tap with it and bins the food.
  game->Wait(0.55);
  Tap("a");
  EXPECT_EQ(StateOf("a"), Burned);
  Tap("a");
  EXPECT_EQ(StateOf("a"), Standby);
  EXPECT_EQ(Tally().throwFoods, Dishes{kToast});
}

TEST_F(BurningMachineTest, TheClockPopsInEachFaceOnceButShowsTheWarningAtOnce) {
  OpenWith();
  // A clock of its own, which no machine sets, so the steps below alone decide its fill.
  auto& clock = kitchen->Overlay().Add<MachineClockController>("probe");
  const struct {
    float fill;
    bool isCooking;
    Face face;
    bool popsIn;
  } steps[] = {
      {0.2f, true, Face::Work, true},         {0.6f, true, Face::Work, false},     {0.75f, false, Face::Wait, true},
      {0.7501f, false, Face::Warning, false}, {0.8f, false, Face::Warning, false}, {0.3f, false, Face::Wait, true},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.fill);
    clock.SetFillAmount(step.fill, step.isCooking);
    EXPECT_EQ(clock.CurrentActiveClock(), step.face);
    EXPECT_FLOAT_EQ(clock.scale.x, step.popsIn ? 0 : 1);
    game->Wait(0.6);
    EXPECT_FLOAT_EQ(clock.scale.x, 1);
  }
  clock.HideClock();
  EXPECT_FALSE(clock.IsActiveSelf());
  clock.SetFillAmount(0.1f, true);
  EXPECT_FLOAT_EQ(clock.scale.x, 0) << "a hidden clock pops in again";
}

TEST_F(BurningMachineTest, ABurnBreaksTheConditionOrElseIsToldToTheHints) {
  for (const auto condition : {ConditionKind::NoBurnedFood, ConditionKind::None}) {
    // Set before OpenWith, which hands the level over to the game.
    level.conditionType.fill(static_cast<int>(condition));
    OpenWith();
    Tap("holder");
    SecondsUntil(Burned);
    // `heard` collects both kinds of message, so a count of one also shows that the other kind was
    // not sent.
    ASSERT_EQ(heard.size(), 1);
    const bool isForbidden = condition == ConditionKind::NoBurnedFood;
    EXPECT_EQ(heard[0].type, isForbidden ? DazozodMessageType::OnConditionViolate : DazozodMessageType::OnFoodBurned);
    EXPECT_EQ(heard[0].PositionAt(1), The("a").position + Units(0, 1));
    EXPECT_EQ(heard[0].SenderAt(2), isForbidden ? nullptr : &The("a"));
  }
}

TEST_F(BurningMachineTest, AStrugglingPlayerHasLongerBeforeFoodBurnsAndAStrongOneLess) {
  for (const auto& [wins, seconds] : {std::pair{false, 23}, {true, 12}}) {
    OpenWith();
    DataController::Instance().currentChapter = 2;
    // The results are saved after the restart, which begins with a new player, and before the food
    // is laid on. Twenty losses stretch the usual 15 seconds to 23, and twenty wins cut them to
    // 12.
    for (int i = 0; i < 20; ++i) PlayerClassifyController::Instance().SaveGameResult(wins, false);
    Tap("holder");
    SecondsUntil(Completed);
    EXPECT_NEAR(SecondsUntil(Burned), seconds, 0.03);
  }
}

TEST_F(BurningMachineTest, BoostersCookAtOnceAndKeepFoodFromBurning) {
  OpenWith();
  Boost(ItemType::Instant_Cook);
  Boost(ItemType::Anti_OverCook);
  Tap("holder");
  EXPECT_LT(SecondsUntil(Completed), 0.06);
  EXPECT_TRUE(kitchen->Find("instant_cook"));
  // Longer than even the 23 seconds of a struggling player, so only the booster can have kept the
  // food.
  game->Wait(25);
  EXPECT_EQ(StateOf("a"), Completed);
  EXPECT_EQ(ClockFace(), Face::None);
  EXPECT_FALSE(kitchen->Find("instant_cook"));
  EXPECT_EQ(std::ranges::count(game->Sounds(), "toast"), 0) << "the cooking sound outlasted the cooking";
  EXPECT_TRUE(kitchen->Find("anti_overcook"));
  Tap("a");
  EXPECT_FALSE(kitchen->Find("anti_overcook"));
}

TEST_F(BurningMachineTest, TheEndOfTheLevelStopsItForGood) {
  OpenWith();
  Tap("holder");
  SecondsUntil(Completed);
  MessageManager::Instance().SendMessage({DazozodMessageType::OnGameEnd});
  // Well past the 15 seconds in which the food would burn. The plates are empty, so the tap would
  // serve it if the machine still ran.
  game->Wait(20);
  Tap("a");
  EXPECT_EQ(StateOf("a"), Completed);
}

TEST_F(BurningMachineTest, ThePizzaOvenBakesWhatItsPeelLoadsAndServesIt) {
  OpenPizzeria();
  Lay(kJamToast);
  Tap("plate_1");
  EXPECT_EQ(OnPlates(), Dishes{0});

  // The busy oven refuses the next pizza, and keeps its own.
  Lay(kEggToast);
  // The pauses keep these taps from counting as a double tap, so the pizza stays on the peel. The
  // last tap comes without a pause and bins it.
  game->Wait(0.3);
  Tap("plate_1");
  game->Wait(0.3);
  Tap("plate_1");
  EXPECT_EQ(OnPlates(), Dishes{kEggToast});
  Tap("plate_1");
  EXPECT_EQ(Tally().throwFoods, Dishes{kEggToast});

  SecondsUntil(Completed);
  // Nobody has ordered yet, so the tap leaves the finished pizza in the oven. Once it is ordered,
  // the same tap serves it.
  Tap("a");
  EXPECT_EQ(StateOf("a"), Completed);
  Order({kEggToast, kJamToast});
  Tap("a");
  EXPECT_EQ(Tally().servedFoods, Dishes{kJamToast});

  Lay(kToast);
  Tap("plate_1");
  EXPECT_EQ(StateOf("a"), Standby) << "bare dough is not baked";
}

TEST_F(BurningMachineTest, ThePizzaOvenServesByItselfAndBinsThePizzaThatBurned) {
  OpenPizzeria();
  Lay(kJamToast);
  Tap("plate_1");
  SecondsUntil(Burned);
  // A double tap empties the oven, so that it can take the next pizza.
  Tap("a");
  Tap("a");
  EXPECT_EQ(Tally().throwFoods, Dishes{kJamToast});

  Lay(kEggToast);
  Tap("plate_1");
  Order({kEggToast});
  Boost(ItemType::AutoServe);
  // No tap on the oven comes before this, so only the booster can have emptied it.
  SecondsUntil(Standby);
  EXPECT_EQ(Tally().servedFoods, Dishes{kEggToast});
}

}  // namespace
}  // namespace dravola
