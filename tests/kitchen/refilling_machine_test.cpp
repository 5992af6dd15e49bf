// The machines that never burn: batches, drinks and buns.
#include "engine/core/assets.h"
#include "engine/text/text.h"
#include "game/foundation/catalogue/item_type.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/remote/remote_keys.h"
#include "game/kitchen/plates/serve_plate_controller.h"
#include "kitchen/kitchen_test.h"

namespace dravola {
namespace {

using enum MachineStates;

// Machine 120 is locked at level 1 and opens at level 2. OnPlates lists the plates that are out,
// with 0 for an empty one, so its size tells how many plates a machine has set out.
class RefillingMachineTest : public KitchenTest {
 protected:
  // One "machine" with id 120 that makes coffee for the plates, and a "holder" that feeds it.
  void OpenWith(const std::string& type, int upgrades) {
    AddPlates();
    Add("machine", type, std::string(R"("id": 120, "foodId": 1000, "slots": [[0, 0], [9, 0], [18, 0]])") + kPlates);
    Add("holder", "IngredientHolder", R"("id": 1000, "machines": ["machine"])");
    Open(upgrades);
  }

  // As a player who has won the level that unlocks machine 120, which some plates wait for.
  void WinItsLevel() {
    DataController::Instance().SetLevelState(1, 2, 1);
    // Plates are set out when a kitchen opens, so the fixture has to be opened again for the win
    // to count.
    OpenScene("Fixture");
  }

  // The work times of machine 120 after one upgrade and after two.
  static constexpr float kSecondWork = 4, kThirdWork = 3.2f;
};

TEST_F(RefillingMachineTest, EveryBatchMachineIsStartedItsOwnWayAndFillsTheFreePlates) {
  // The second name is the station whose tap starts a batch: none for a machine that starts by
  // itself, the machine for one started by hand, the holder for one that must be fed.
  const std::vector<std::pair<std::string, std::string>> starters{{"GreenTeaMachine", ""},
                                                                  {"KachangMachine", ""},
                                                                  {"SoupMachine", ""},
                                                                  {"IceCreamMachine", "machine"},
                                                                  {"CurryMachine", "machine"},
                                                                  {"FrenchFriedMachine", "machine"},
                                                                  {"TakoyakiMachineController", "holder"},
                                                                  {"MisoMachineController", "holder"},
                                                                  {"YakitoriMachineController", "holder"}};
  for (const auto& [type, starter] : starters) {
    SCOPED_TRACE(type);
    OpenWith(type, 3);
    WinItsLevel();
    // An occupied plate in the middle shows that a batch goes round it and leaves the toast alone.
    The<ServePlateController>("plate_2").StoreCookedFood(kToast);
    // A machine fed by a holder must ignore a tap on itself, which the Standby below confirms.
    if (starter == "holder") Tap("machine");
    EXPECT_EQ(StateOf("machine"), starter.empty() ? Working : Standby);
    if (!starter.empty()) Tap(starter);

    game->Wait(kThirdWork - 0.2);
    // A second tap during the work must change nothing. If it restarted the batch, the coffee
    // would be due at about 3.0 + 3.2 = 6.2 seconds and would be missing at 3.35, when the plates
    // are read again.
    if (!starter.empty()) Tap(starter);
    EXPECT_EQ(OnPlates(), (Dishes{0, kToast, 0}));
    game->Wait(0.35);
    EXPECT_EQ(OnPlates(), (Dishes{kCoffee, kToast, kCoffee}));
    EXPECT_EQ(StateOf("machine"), Standby);

    Tap("machine");
    // All three plates are full now. Only these two types cook ahead regardless, and the others
    // wait in Standby for a free plate.
    EXPECT_EQ(StateOf("machine"), type == "IceCreamMachine" || type == "CurryMachine" ? Working : Standby);
    if (!starter.empty()) continue;
    // Nobody has ordered, so two taps throw the coffee away and free the plate.
    Tap("plate_1");
    Tap("plate_1");
    EXPECT_EQ(StateOf("machine"), Working) << "a free plate starts it again";
  }
}

TEST_F(RefillingMachineTest, ItsPlatesComeOutWithTheLevelThatUnlocksItAndGrowWithItsUpgrades) {
  for (const char* type : {"GreenTeaMachine", "IceCreamMachine", "KouchaMachineController"}) {
    SCOPED_TRACE(type);
    level.id = 1;
    // Machine 120 is still locked at level 1, and its plates are held back with it, even though it
    // has two upgrades.
    OpenWith(type, 2);
    EXPECT_EQ(OnPlates().size(), 0);
    level.id = 2;
    OpenWith(type, 2);
    EXPECT_EQ(OnPlates().size(), 2);
  }
}

TEST_F(RefillingMachineTest, TakoyakiPlatesWaitForProgressAndMisoPlatesNeverWait) {
  level.id = 2;  // the machine's own level, played for the first time
  OpenWith("TakoyakiMachineController", 2);
  EXPECT_EQ(OnPlates().size(), 0);
  // Going back to level 1 shows that the stored win brings out these plates, not the level being
  // played.
  level.id = 1;
  WinItsLevel();
  EXPECT_EQ(OnPlates().size(), 2);

  OpenWith("MisoMachineController", 2);
  EXPECT_EQ(OnPlates().size(), 2);
}

TEST_F(RefillingMachineTest, AMisoGroupSetsOutNoBowlsWhileItsMachineIsLocked) {
  // Both orders are tried because the group and its machine each have a say over the same bowls,
  // and the result must not depend on which of them is read last. With the group first, it also
  // names a machine and plates that come later in the file.
  for (const bool isGroupFirst : {true, false}) {
    for (const auto& [levelId, bowls] : {std::pair{1, 0}, {2, 2}}) {
      SCOPED_TRACE(testing::Message() << "level " << levelId << (isGroupFirst ? ", group first" : ""));
      const std::string group = std::string(R"("machines": ["machine"])") + kPlates;
      if (isGroupFirst) Add("group", "MultiMisoMachine", group);
      AddPlates();
      Add("machine", "MisoMachineController", std::string(R"("id": 120, "foodId": 1000)") + kPlates);
      if (!isGroupFirst) Add("group", "MultiMisoMachine", group);
      level.id = levelId;
      Open(2);
      EXPECT_EQ(OnPlates().size(), bowls);
    }
  }
}

// Once it is unlocked, the pot of a group sets out as many bowls as its level, as a pot alone does, and not as many as
// the catalogue's count of machines at that level.
TEST_F(RefillingMachineTest, AMisoGroupSetsOutAsManyBowlsAsItsPotsLevel) {
  Open();
  const std::string path = BuiltInPath("res_config_1");
  const std::string counts = R"("machineCounts": [1, 2, 3], "workTimes": [5, 4.0, 3.2])";
  const std::string catalogue = Assets::Instance().Read(path).value();
  // If the text were not found, the counts would stay 1, 2, 3. The count at level 3 would then
  // equal the level itself, and the test could not tell the two rules apart.
  ASSERT_NE(catalogue.find(counts), std::string::npos);
  // The catalogue now gives one machine at each level, so three bowls at level 3 can only come
  // from the level.
  options.extraAssets[path] = Replaced(catalogue, counts, R"("machineCounts": [1, 1, 1], "workTimes": [5, 4.0, 3.2])");
  for (const bool inGroup : {false, true}) {
    SCOPED_TRACE(inGroup ? "in a group" : "alone");
    AddPlates();
    Add("machine", "MisoMachineController", std::string(R"("id": 120, "foodId": 1000)") + kPlates);
    if (inGroup) Add("group", "MultiMisoMachine", std::string(R"("machines": ["machine"])") + kPlates);
    level.id = 2;
    Open(3);
    EXPECT_EQ(OnPlates().size(), 3);
  }
}

TEST_F(RefillingMachineTest, EachHolderFedMachineSaysItIsDoneItsOwnWay) {
  for (const auto& [type, doneSounds] :
       {std::pair{"TakoyakiMachineController", 2}, {"MisoMachineController", 2}, {"YakitoriMachineController", 1}}) {
    SCOPED_TRACE(type);
    OpenWith(type, 2);
    // Takoyaki plates stay away until the level is won, and without a plate no batch could land.
    WinItsLevel();
    Tap("holder");
    game->Wait(kSecondWork + 0.3);
    // Makes sure the batch has landed before its sounds are counted. Work takes 4 seconds at this
    // level and the wait is 4.3.
    EXPECT_EQ(OnPlates().front(), kCoffee);
    EXPECT_EQ(std::ranges::count(game->Sounds(), "cook_done"), doneSounds);
  }
}

TEST_F(RefillingMachineTest, SpoutsServeOneCupATapAndPourAgainAtOnce) {
  // Three spouts are placed, but two upgrades put only a and b to use.
  for (const char* name : {"a", "b", "c"}) Add(name, "WaterMachine", R"("id": 120, "foodId": 1000)");
  Add("group", "MultiWaterMachine", R"("id": 120, "machines": ["a", "b", "c"])");
  Open(2);
  game->Wait(kSecondWork + 0.1);
  Tap("group");
  EXPECT_EQ(StateOf("a"), Completed) << "nobody has ordered";

  Order({kCoffee, kCoffee, kCoffee});
  Tap("group");
  // One tap serves from a alone, which pours again at once, while b keeps its full cup for the
  // next tap.
  EXPECT_EQ(StateOf("a"), Working);
  EXPECT_EQ(StateOf("b"), Completed);
  Tap("group");
  Tap("group");
  // The second tap serves from b. The third finds both spouts pouring, so the third order stays
  // open until AutoServe fills it below.
  EXPECT_EQ(Tally().servedFoods.size(), 2);

  Boost(ItemType::AutoServe);
  game->Wait(kSecondWork + 0.1);
  EXPECT_EQ(Tally().servedFoods.size(), 3);
  EXPECT_TRUE(kitchen->Find("auto_serve"));
}

TEST_F(RefillingMachineTest, TheCaskRefillsItsGlassesOnlyAWholePourAfterTheLastWasServed) {
  OpenWith("WineMachine", 2);
  game->Wait(kSecondWork + 0.1);
  Tap("machine");
  Tap("machine");
  // With no order, taps leave both glasses full.
  EXPECT_EQ(The("machine").Portions(), 2);

  Order({kCoffee, kCoffee, kCoffee});
  Tap("machine");
  game->Wait(2);
  Tap("machine");
  // This makes 5.8 seconds since the first glass was served but only 3.8 since the last. The pour
  // takes 4, so the cask must still be empty; a pour timed from the first glass would be done by
  // now.
  game->Wait(kSecondWork - 0.2);
  EXPECT_EQ(The("machine").Portions(), 0);
  Boost(ItemType::AutoServe);
  game->Wait(0.3);
  EXPECT_EQ(Tally().servedFoods.size(), 3);
  // At 4.1 seconds both glasses are full again, and AutoServe has taken one of them for the third
  // order.
  EXPECT_EQ(The("machine").Portions(), 1);
}

TEST_F(RefillingMachineTest, AutoServeTakesOneGlassAPour) {
  OpenWith("WineMachine", 2);
  Order({kCoffee});
  Order({kCoffee});
  Boost(ItemType::AutoServe);
  ASSERT_TRUE(game->WaitUntil([] { return !Tally().servedFoods.empty(); }, kSecondWork + 1));
  // A full glass and a waiting customer are both there, yet the second order is not served until
  // the next pour is finished.
  game->Wait(0.5);
  EXPECT_EQ(Tally().servedFoods.size(), 1);
  EXPECT_EQ(The("machine").Portions(), 1);
  // The cask pours again although one glass is still full.
  EXPECT_EQ(StateOf("machine"), Working);
  game->Wait(kSecondWork);
  EXPECT_EQ(Tally().servedFoods.size(), 2);
}

TEST_F(RefillingMachineTest, TheKettleGoesFromCupToCupAndBackToItsRest) {
  OpenWith("KouchaMachineController", 2);
  // The work time is shared by the two cups, 2 seconds each, and each cup takes 0.15 more. The
  // checks below come at 2.45 and 4.6 seconds, just after the first and the second cup are full.
  const float perCup = kSecondWork / 2 + 0.15f;
  game->Wait(perCup + 0.3);
  EXPECT_EQ(OnPlates(), (Dishes{kCoffee, 0}));
  // The machine itself moves as the kettle, so its position shows that it has gone on to the next
  // cup.
  EXPECT_EQ(The("machine").position, The("plate_2").position);
  game->Wait(perCup);
  EXPECT_EQ(OnPlates(), (Dishes{kCoffee, kCoffee}));
  EXPECT_EQ(The("machine").position, Vec2(-200, 100));

  Order({kCoffee});
  // Tapping the kettle serves a cup from its plates, here the one on plate_1.
  Tap("machine");
  EXPECT_EQ(OnPlates(), (Dishes{0, kCoffee}));
  EXPECT_EQ(Tally().servedFoods, Dishes{kCoffee});
}

TEST_F(RefillingMachineTest, BunsComeAtATapOrByThemselves) {
  OpenWith("BunMachine", 1);
  // Each tap lays one bun on the next free plate, and the single upgrade does not limit how many
  // may lie out.
  Tap("machine");
  Tap("machine");
  EXPECT_EQ(OnPlates(), (Dishes{kCoffee, kCoffee, 0}));

  OpenWith("BurgerBunHolder", 2);
  game->Wait(0.4);
  EXPECT_EQ(OnPlates(), (Dishes{kCoffee, 0, 0}));
  // Nobody has ordered, so this throws the first bun away, and the holder has to refill plate_1 as
  // well as fill plate_2.
  Tap("plate_1");
  Tap("plate_1");
  game->Wait(2);
  EXPECT_EQ(OnPlates(), (Dishes{kCoffee, kCoffee, 0})) << "one plate for each upgrade level";
}

}  // namespace
}  // namespace dravola
