/*
 * Runs the kitchen from its scene files and checks what comes out. Two tests open the shipped
 * kitchens at upgrade counts 1 to 3 and look at prepared dishes, tappable stations and the space
 * between clocks. The others build a small kitchen with Add and then call Open, which reads the
 * entries and either throws a DataError or sets the stations out. What is out depends on level.id
 * and the upgrades, so both are settled before a kitchen opens.
 */
#include "engine/core/assets.h"
#include "engine/draw/image.h"
#include "engine/draw/pictures.h"
#include "game/dining/food/food.h"
#include "game/kitchen/machines/machine_clock_controller.h"
#include "game/kitchen/plates/serve_plate_controller.h"
#include "kitchen/kitchen_test.h"

namespace dravola {
namespace {

using KitchenLoadingTest = KitchenTest;

TEST_F(KitchenLoadingTest, EveryShippedFileLoadsAndEveryStationCanBeReached) {
  LaunchEmpty();
  LoadPlayer();
  // A low level id keeps stations locked, as level 1 does in UpgradesAndUnlocksDecideWhatIsOut.
  // This one is high so that they are out to be checked.
  level.id = 99;
  const auto scenes = Assets::Instance().List("kitchens");
  // With an empty list the loops below would check nothing and still pass.
  ASSERT_GE(scenes.size(), 16);
  for (const int upgrades : {1, 2, 3}) {
    for (int chapter = 1; chapter <= 14; ++chapter) UpgradeRestaurant(chapter, upgrades);
    for (const std::string& scene : scenes) {
      SCOPED_TRACE(scene);
      ASSERT_NO_THROW(OpenScene(scene));
      // The scene's "prepared" object maps a plate's name to the id of the dish that must already
      // lie on it when the kitchen opens.
      for (const auto& [plate, dish] : kitchen->File().scene["prepared"].Members()) {
        EXPECT_TRUE(The(plate).IsActive());
        EXPECT_EQ(The<ServePlateController>(plate).ActiveFood()->FoodId(), dish.As<int>());
      }
      for (const Station* station : kitchen->FindAll<Station>()) {
        if (station->tapArea) {
          // Tapping a station at its own position must reach that very station. One that lies over
          // it would take the tap, and the pointers would differ.
          EXPECT_EQ(Input::Instance().HitTest(station->WorldPosition()), station) << station->name;
        }
      }
    }
  }
}

// Whatever a clock's face may show: the dial and its emblem, in each of the three faces.
Rect ClockInk() {
  // Starts with no size and grows over six pictures, from clock/work_dial to clock/warning_emblem,
  // so it holds whichever face a clock shows.
  Rect ink = Rect::Centred({});
  for (const char* face : {"work", "wait", "warning"}) {
    for (const char* part : {"_dial", "_emblem"}) {
      ink = ink.Union(Pictures::Instance().Get(std::string("clock/") + face + part)->box);
    }
  }
  return ink;
}

TEST_F(KitchenLoadingTest, NoMachineClockTouchesTheClockOfAnother) {
  constexpr float kGap = 12;
  LaunchEmpty();
  LoadPlayer();
  level.id = 99;
  // Each of the two clocks carries half the gap, so with 6 on either side the grown rects overlap
  // as soon as the faces come closer than 12. The growth happens before WorldTransform is applied,
  // so the gap scales with the clock.
  const Rect ink = ClockInk().Grown(kGap / 2);
  for (const int upgrades : {1, 2, 3}) {
    for (int chapter = 1; chapter <= 14; ++chapter) UpgradeRestaurant(chapter, upgrades);
    for (const std::string& scene : Assets::Instance().List("kitchens")) {
      SCOPED_TRACE(scene + " at upgrade " + std::to_string(upgrades));
      OpenScene(scene);
      game->Step();
      const std::vector<Machine*> machines = kitchen->Machines();
      for (std::size_t i = 0; i < machines.size(); ++i) {
        const Rect clock = machines[i]->Clock().WorldTransform().Bounds(ink);
        // Starting at i + 1 takes each pair once and never compares a clock with itself: three
        // machines give the pairs 0-1, 0-2 and 1-2.
        for (std::size_t j = i + 1; j < machines.size(); ++j) {
          EXPECT_TRUE(clock.Intersection(machines[j]->Clock().WorldTransform().Bounds(ink)).IsEmpty())
              << machines[i]->name << " and " << machines[j]->name;
        }
      }
    }
  }
}

TEST_F(KitchenLoadingTest, AFaultyEntryIsRefusedWithItsFileAndField) {
  // The fields a machine needs to get past the id and dish checks, so that the fault is in what a
  // row adds or leaves out after them.
  const std::string machine = R"("id": 110, "foodId": 1100)";
  const struct {
    std::string name, type, fields, complaint;
  } faults[] = {
      {"x", "Microwave", "", "type: no such type of station"},
      {"plate_1", "Picture", "", "name: another station has this name"},
      {"x", "ServePlateController", R"("id": 999)", "id: the catalogue has no such machine"},
      {"x", "ToppingIngredient", R"("foodId": 110)", "foodId: the catalogue has no such ingredient"},
      {"x", "BreadMachine", std::string(R"("id": 110, "foodId": 5)") + kPlates, "foodId: the kitchen has no such dish"},
      {"x", "Picture", R"("body": "stations/sink_{machine}")", "body: no such picture: kitchens/r01/stations/sink_1"},
      {"x", "BreadMachine", machine + R"(, "style": "flambe")", "style: no such style"},
      {"x", "BreadMachine", machine, "plates: expected a list of stations"},
      {"x", "BreadMachine", machine + R"(, "plates": ["plate_1", "saucer"])", "plates[1]: no such station"},
      {"x", "BreadMachine", machine + R"(, "plates": ["bin"])", "plates[0]: this kind of station cannot be used here"},
      {"x", "WineMachine", machine + R"(, "slots": [[0, 0]])", "slots: expected 3 points"},
  };
  for (const auto& fault : faults) {
    // The three plates take indices 0 to 2, which makes the faulty entry stations[3] in each
    // complaint. This holds only if a failed Open leaves no entries behind for the next round.
    AddPlates();
    Add(fault.name, fault.type, fault.fields);
    try {
      Open();
      // Reached only when Open returns normally, since a throw leaves the block before this line.
      // Without it a fault that loads would pass unnoticed.
      ADD_FAILURE() << "loaded despite " << fault.complaint;
    } catch (const DataError& error) {
      // The whole text is compared, so the file, the index, the field and the reason must all be
      // right, as in "kitchens/Fixture.json: stations[3].type: no such type of station".
      EXPECT_EQ(error.what(), "kitchens/Fixture.json: stations[3]." + fault.complaint);
    }
  }
}

TEST_F(KitchenLoadingTest, UpgradesAndUnlocksDecideWhatIsOut) {
  const struct {
    int levelId, upgrades;
    // Machines and locks add up to the three grills in each row: at level 2 with two upgrades, two
    // grills are out and one is still covered. At level 1 the machine is locked, so no grill or
    // plate is out whatever the upgrades.
    std::size_t machines, plates, locks;
  } cases[] = {{1, 1, 0, 0, 3}, {2, 1, 1, 2, 2}, {2, 2, 2, 3, 1}, {2, 3, 3, 3, 0}};
  const std::string row = R"(["grill_1", "grill_2", "grill_3"])";
  for (const std::string controller :
       {"MultiMachineController", "CroissantMachineSpriteController", "CrepeMachineSpriteController"}) {
    for (const auto& each : cases) {
      SCOPED_TRACE(controller + " with machines: " + std::to_string(each.machines));
      AddPlates();
      for (const char* name : {"grill_1", "grill_2", "grill_3"}) {
        Add(name, "CakeMachine", std::string(R"("id": 120, "foodId": 1100)") + kPlates);
      }
      Add("row", controller, R"("body": "stations/toaster_{count}", "lock": "stations/bin", "machines": )" + row);
      Add("covers", "GrillMachineController", R"("lock": "stations/bin", "steakMachines": )" + row);
      Add("plates", "PlateLevelController", std::string(R"("machineId": 120)") + kPlates);
      level.id = each.levelId;
      Open(each.upgrades);

      EXPECT_EQ(kitchen->Machines().size(), each.machines);
      EXPECT_EQ(kitchen->Plates().size(), each.plates);
      EXPECT_EQ(The("covers").FindAll<Image>().size(), each.locks);
      if (controller.starts_with("Croissant")) {
        // This row draws its body and one lock for each missing grill. With one grill out that
        // makes 1 + 2 = 3 images.
        EXPECT_EQ(The("row").FindAll<Image>().size(), 1 + each.locks);
      } else if (controller.starts_with("Crepe") && each.machines > 0) {
        // Here {count} in the body's name becomes the number of grills out, so two grills show
        // stations/toaster_2. With none out the picture is not checked.
        EXPECT_TRUE(The("row").Find<Image>()->PictureName().ends_with(std::to_string(each.machines)));
      }
    }
  }
}

TEST_F(KitchenLoadingTest, FewerPlatesAreCentredOnTheirShelf) {
  // The x of plate_1 and plate_2 for each upgrade count. With one plate the shelf moves plate_1 to
  // its first point and leaves plate_2 at -600; with two it uses the second and third points; with
  // all three it moves neither, and they keep -800 and -600.
  const std::vector<std::vector<float>> expected{{11, -600}, {22, 33}, {-800, -600}};
  for (const int upgrades : {1, 2, 3}) {
    AddPlates();
    Add("shelf", "AlignPlatePosition",
        std::string(R"("id": 100, "positionList": [[11, 0], [22, 0], [33, 0]])") + kPlates);
    Open(upgrades);
    EXPECT_EQ((std::vector{The("plate_1").position.x, The("plate_2").position.x}), expected[upgrades - 1]);
  }
}

}  // namespace
}  // namespace dravola
