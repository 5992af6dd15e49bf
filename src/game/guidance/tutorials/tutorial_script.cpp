/*
 * Holds the tutorials as data: each name leads to the rows that ScriptedTutorial plays in order. A
 * row written by position gives delay, lesson, role, event and sentence, in that order; rows that
 * need other fields name them. Roles are keys into the scene's own `roles`, so one script can
 * serve several kitchens. A step's onShow and event go off just before its spotlight appears, and
 * its onTap after the station has done its work.
 */
#include "game/guidance/tutorials/tutorial_script.h"

#include <map>

#include "game/dining/combo_bar_controller.h"
#include "game/dining/customers/customer_factory.h"
#include "game/foundation/player/stored_keys.h"
#include "game/online/analytics/app_metrica_tracking.h"
#include "platform/settings.h"

namespace dravola {
namespace {

using enum Lesson;
using Lock = TutorialStep::Lock;

// Names no machine, so the step's work time is 0 and After(0.25f) waits just 0.25 s. Cooking is
// not taken into account: the wait of 4 s before the first toast has to cover the bread machine's
// time by itself, or the step finds the machine unfinished and shows the overtaken text.
constexpr StepDelay After(float seconds) { return {seconds}; }
// The margin is added to the work time of the machine behind `role`: 0.1 on a machine of 5 s waits
// 5.1 s. With the instant cook booster a short fixed wait replaces the whole sum. The other two
// kinds are spelled out in the table. FullCooking keeps its full wait even with the booster, and
// SideCooking counts from the last StartMachine tap, so such a step has to come before it.
constexpr StepDelay Cooked(std::string_view role, float margin) { return {margin, StepDelay::Kind::Cooking, role}; }

void ReportFirstPlay() {
  Analytics& analytics = Analytics::Instance();
  analytics.LogEvent("tutorial_begin");
  // The begin event above is logged at each showing, but the properties below are set only while
  // no chapter is stored. Storing 1 at the end closes this branch for later showings, so it must
  // stay behind the check.
  if (Settings::Instance().GetInt(stored::kHighestChapter) != 0) return;
  analytics.SetUserProperty("Level", "1_1_0");
  analytics.SetUserProperty("Chapter", "0");
  Settings::Instance().SetInt(stored::kHighestChapter, 1);
}

// This and the reports below are onTap hooks: they are logged when the player completes the step,
// not when it appears.
void ReportFirstFood() { Analytics::Instance().LogEvent("tut_level_1", {{"first_food", 1}}); }
void ReportFirstCombo() { Analytics::Instance().LogEvent("tut_first_combo"); }
// The same step has an event of its own, logged when the holder is lit. This second one marks the
// tap, so the two together tell how many players got past it.
void ReportGrillStep() { AppMetricaTracking::Instance().LogEventTutorial("Res2_BurgerTut_SteakMachineTut"); }
void ReportFirstBurger() { Analytics::Instance().LogEvent("tut_food_first_time", {{"2106", 1}}); }
void ReportFirstIceCream() { Analytics::Instance().LogEvent("tut_food_first_time", {{"3112", 1}}); }

// An onShow hook of the greeting, so the flag is set before the tutorial's first dish is served.
void HoldCombo() { ComboBarController::Instance().isTut = true; }
// Runs at the tap that serves the first dish. The next step waits 4 s and then looks for a
// customer's order, so without this call it could find nobody to point at.
void CallSecondCustomer() { CustomerFactory::Instance().CallLateCustomers(); }

// clang-format off
const std::map<std::string_view, TutorialScript> kScripts{
  {"FirstPlayTutorial", {
    {.delay = After(0.5f), .lesson = Greeting, .onShow = ReportFirstPlay},
    {After(1), Order, {}, "TutLevel1_OrderTut", "tutorial_first_order"},
    {After(0.25f), LoadMachine, "breadHolder", "TutLevel1_BreadTut", "tutorial_first_bread"},
    {After(4), EmptyMachine, "breadMachine", "TutLevel1_MachineTut", "tutorial_first_toast"},
    {After(0.25f), AddTopping, "jamTopping", "TutLevel1_JamTut"},
    {.delay = After(0.25f), .lesson = ServePlate, .role = "servePlate", .event = "TutLevel1_SandwichJamTut",
     .onTap = ReportFirstFood},
  }},
  {"ComboTutorialController", {
    {.delay = After(0.7f), .lesson = Greeting, .sentence = "tutorial_combo_greeting", .onShow = HoldCombo},
    {After(5.5f), ServeDrink, {}, "tutFirstCombo_DelayActiveCoffee"},
    {After(0.25f), ServePlate, "breadPlate", "tutFirstCombo_ActiveBreadTut", "tutorial_combo_second"},
    {After(0.25f), ServePlate, "jamPlate", "tutFirstCombo_ActiveBreadJam", "tutorial_combo_third"},
    {.delay = After(0.5f), .lesson = Combo, .event = "tutFirstCombo_ComboTut", .onTap = ReportFirstCombo},
  }},
  {"MachineTutorialController", {
    {After(2), Order},
    {After(0.25f), LoadMachine, "ingredientHolder"},
    {Cooked("machine", 0.1f), EmptyMachine, "machine"},
    {.delay = After(0.25f), .lesson = AddTopping, .role = "ingredientTopping", .isOptional = true},
    {After(0.1f), ServePlate, "servePlate"},
  }},
  {"MachineTutorialRestaurant6", {
    {After(2), Order},
    {.delay = After(0.25f), .lesson = LoadMachine, .role = "ingredientHolder", .lock = Lock::AfterTap},
    {Cooked("machine", 0.1f), EmptyMachine, "machine"},
    {.delay = After(0.25f), .lesson = AddTopping, .role = "ingredientTopping", .isOptional = true},
    {.delay = After(0.1f), .lesson = ServePlate, .role = "servePlate", .onTap = CallSecondCustomer},
    {.delay = After(4), .lesson = Order, .sentence = "tutorial_second_order"},
    {.delay = After(0.2f), .lesson = StartMachine, .role = "mousseMachine", .lock = Lock::FromStart},
    {Cooked("mousseMachine", 0.3f), ServePlate, "mouseServePlate"},
  }},
  {"BurgerTutorialController", {
    {After(1), Order},
    {.delay = After(0.25f), .lesson = LoadMachine, .role = "steakHolder", .event = "Res2_BurgerTut_SteakTut",
     .onTap = ReportGrillStep},
    {{0.1f, StepDelay::Kind::FullCooking, "steakMachine"}, EmptyMachine, "steakMachine"},
    {.delay = After(0.25f), .lesson = ServePlate, .role = "servePlate", .event = "Res2_BurgerTut",
     .onTap = ReportFirstBurger},
  }},
  {"PuddingTutorialController", {
    {After(1), UsePudding, {}, "Res2_PuddingTut"},
  }},
  {"IceCreamTutorialController", {
    {After(1), Order},
    {After(0.1f), StartMachine, "iceCreamMachine", "Res3_IceCreamMachineTut"},
    {.delay = Cooked("iceCreamMachine", 0.25f), .lesson = ServePlate, .role = "servePlate",
     .event = "Res3_IceCreamTut", .onTap = ReportFirstIceCream},
  }},
  {"OrangeMachineTutorial", {
    {After(1), Order, {}, "Res7_OrangeMachineTut"},
    {After(0.1f), StartMachine, "Machine", "Res7_MachineTut"},
    {Cooked("Machine", 0.25f), ServePlate, "servePlate", "Res7_FoodTut"},
  }},
  {"AsparagusMachineTutorialController", {
    {After(1), Order},
    {After(0.1f), StartMachine, "asparagusMachine", "Res8_AsparagusMachineTut"},
    {After(0.25f), LoadMachine, "ingredientHolder", "Res8_HolderTut"},
    {Cooked("machine", 0.5f), EmptyMachine, "machine", "Res8_ChickenMachineTut"},
    {After(0.25f), AddTopping, "ingredientTopping", "Res8_IngredientTut"},
    {{0.3f, StepDelay::Kind::SideCooking, "asparagusMachine"}, AddFromTray, "asparagusServePlate", "Res8_AsparagusTut"},
    {After(0.1f), ServePlate, "FoodservePlate", "Res8_FoodTut"},
  }},
  {"FoieGrasMachineTutorialController", {
    {After(1), Order},
    {After(0.25f), LoadMachine, "ingredientHolder", "Res8_HolderTut"},
    {Cooked("machine", 0.1f), EmptyMachine, "machine", "Res8_MachineTut"},
    {After(0.2f), ServePlate, "servePlate", "Res8_FoodTut"},
  }},
  {"YakitoriTutorialController", {
    {After(1), Order},
    {After(0.1f), LoadMachine, "ingredientHolder", "Res8_IngredientHodlerTut"},
    {Cooked("machineId", 0.25f), ServePlate, "servePlate", "Res8_FoodTut"},
  }},
};
// clang-format on

}  // namespace

// The name must match a key exactly, including its case. The pointer leads into the constant
// table, which lasts as long as the program, so the tutorial can keep references to single rows.
// An unknown name gives null, which the tutorial's constructor reports as an error in the scene
// file.
const TutorialScript* FindTutorialScript(std::string_view name) {
  const auto found = kScripts.find(name);
  return found == kScripts.end() ? nullptr : &found->second;
}

}  // namespace dravola
