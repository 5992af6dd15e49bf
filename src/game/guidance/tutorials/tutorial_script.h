// The scripted tutorials, as tables of steps. A tutorial scene's file names one, and casts its stations in the roles
// that the steps speak of (docs/kitchens.md).
#pragma once

#include <string_view>
#include <vector>

namespace dravola {

// What a step points at, and what the player's tap then does.
enum class Lesson {
  Greeting,      // nothing
  Order,         // the waiting customer
  Combo,         // the combo bar
  LoadMachine,   // a holder, which feeds its machine
  StartMachine,  // a machine that a tap starts
  EmptyMachine,  // a finished machine, whose food goes onto a plate
  AddTopping,    // a topping
  AddFromTray,   // a plate whose food goes onto another dish
  ServePlate,    // a plate
  ServeDrink,    // the kitchen's drink machine
  UsePudding,    // the pudding button
};

// The game time that passes before a step is shown.
struct StepDelay {
  enum class Kind {
    Fixed,
    // The machine's work time on top of `seconds`; a moment only, with instant cooking.
    Cooking,
    // The same, with or without instant cooking.
    FullCooking,
    // For a machine that was started some steps ago and has been cooking on the side.
    SideCooking,
  };

  float seconds = 0;
  Kind kind = Kind::Fixed;
  std::string_view machineRole{};
};

struct TutorialStep {
  enum class Lock { Never, AfterTap, FromStart };

  StepDelay delay;
  Lesson lesson;
  std::string_view role{};
  // The step's name for analytics, when it is reported.
  const char* event = nullptr;
  // The key of a sentence of its own, in place of the lesson's.
  const char* sentence = nullptr;
  // It is left out in a scene that casts nothing in its role.
  bool isOptional = false;
  // From when, until the tutorial's end, its station cannot be tapped but through the step.
  Lock lock = Lock::Never;
  void (*onShow)() = nullptr;
  void (*onTap)() = nullptr;
};

using TutorialScript = std::vector<TutorialStep>;

// Null for a name that no tutorial has.
const TutorialScript* FindTutorialScript(std::string_view name);

}  // namespace dravola
