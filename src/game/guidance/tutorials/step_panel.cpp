/*
 * Turns a lesson into a sentence, an aim, an action and a test whether the player got there first.
 * The constructor chooses these by lesson, Show runs the test as the step comes up and picks the
 * spotlight to match, and Act performs the action after the tap. The closures refer to the
 * stations and not to the panel, so a panel can be moved into a list, but the stations must
 * outlive it.
 */
#include "game/guidance/tutorials/step_panel.h"

#include "engine/scene/stage.h"
#include "game/dining/combo_bar_controller.h"
#include "game/dining/customers/customer_factory.h"
#include "game/dining/customers/seat_controller.h"
#include "game/dining/food/dish_picture.h"
#include "game/dining/food/food.h"
#include "game/dining/food/food_factory.h"
#include "game/dining/food/product.h"
#include "game/kitchen/kitchen.h"
#include "game/kitchen/machines/machine_groups.h"
#include "game/kitchen/plates/trays.h"
#include "game/kitchen/supplies/ingredient_holder.h"
#include "game/kitchen/supplies/topping_ingredient.h"
#include "game/level/boosters/pudding_item_controller.h"

namespace dravola {
namespace {

Text MachineName(const Machine& machine) { return Tr("machine_" + std::to_string(machine.Id())); }
Text IngredientName(int id) { return Tr("ingredient_" + std::to_string(id)); }

Text AboutMachine(const char* key, const Machine& machine) {
  // The text gets the machine's name first and the ingredient's second, so translations must keep
  // to that order of arguments.
  return Tr(key, MachineName(machine), IngredientName(machine.FoodId()));
}

Spotlight::Aim Fixed(Rect hole) {
  return [hole] { return hole; };
}

// The customer from the counter up, and the board.
Rect AreaOf(const CustomerController& customer) {
  // The position is the middle of the lower edge: a customer at (400, 600) gives (285, 265) to
  // (515, 600), which then grows to take in the board.
  const Vec2 place = customer.WorldPosition();
  return Rect{place - Vec2{115, 335}, place + Vec2{115, 0}}.Union(customer.Seat().BoardArea());
}

bool IsIdle(const Machine* machine) { return machine->State() == MachineStates::Standby; }
bool IsEmpty(const ServePlateController& plate) { return plate.ActiveFood() == nullptr && plate.Portions() == 0; }

// Tries the ingredient on a copy of each plate's list: a plate holding 1 and 2 takes 3 if some
// dish is merged from 1, 2 and 3. A plate without food is passed over, so an ingredient that could
// only begin a dish does not count.
bool AnyTakes(const std::vector<ServePlateController*>& plates, int ingredientId) {
  return std::ranges::any_of(plates, [ingredientId](const ServePlateController* plate) {
    if (plate->ActiveFood() == nullptr) return false;
    std::vector<int> ids = plate->ActiveFood()->IngredientIds();
    ids.push_back(ingredientId);
    return FoodFactory::Instance().GetMergeFoodId(ids) != FoodFactory::kNoFood;
  });
}

}  // namespace

// Sets station, aim and action together, and returns the station in its own type so that the
// caller can go on to ask it for names and state.
template <class T, class Result>
T& StepPanel::Teach(T& taught, Result (T::*action)()) {
  station = &taught;
  // Taken now, since the tutorial may lock the station by taking its tap area away.
  aim = Fixed(taught.WorldTapArea());
  act = [&taught, action] { (taught.*action)(); };
  return taught;
}

// Lessons that set neither aim nor action, such as Greeting, leave both empty, and Show then
// accepts a tap anywhere.
StepPanel::StepPanel(const TutorialStep& step, const Kitchen& kitchen, const Field& role) : lesson(step.lesson) {
  switch (lesson) {
    case Lesson::Greeting:
      sentence = Tr("tutorial_greeting");
      break;
    case Lesson::Order:
      sentence = Tr("tutorial_order");
      break;
    case Lesson::Combo:
      aim = Spotlight::At(ComboBarController::Instance(), ComboBarController::kSize + 30.f);
      sentence = Tr("tutorial_combo");
      break;
    case Lesson::LoadMachine: {
      const auto& holder = Teach(kitchen.Get<IngredientHolder>(role), &IngredientHolder::AddIngredient);
      // Checked before front() is used. Only the first machine is named and watched, even if the
      // holder feeds several.
      if (holder.Machines().empty()) role.Fail("this holder feeds no machine");
      sentence = AboutMachine("tutorial_load_machine", *holder.Machines().front());
      isOvertaken = [&holder] { return !IsIdle(holder.Machines().front()); };
      break;
    }
    case Lesson::StartMachine: {
      const auto& machine = Teach(kitchen.Get<Machine>(role), &Machine::FillIngredent);
      sentence = AboutMachine("tutorial_start_machine", machine);
      isOvertaken = [&machine] { return !IsIdle(&machine); };
      break;
    }
    case Lesson::EmptyMachine: {
      const auto& machine = Teach(kitchen.Get<Machine>(role), &Machine::ServeFood);
      sentence = AboutMachine("tutorial_empty_machine", machine);
      // True also while the machine still cooks, so a step whose delay ends too early shows the
      // overtaken text instead of pointing at unfinished food.
      isOvertaken = [&machine] { return machine.State() != MachineStates::Completed; };
      break;
    }
    case Lesson::AddTopping: {
      const auto& topping = Teach(kitchen.Get<ToppingIngredient>(role), &ToppingIngredient::AddIngredient);
      sentence = Tr("tutorial_add_topping", IngredientName(topping.FoodId()));
      isOvertaken = [&topping] { return !AnyTakes(topping.Plates(), topping.FoodId()); };
      break;
    }
    case Lesson::AddFromTray: {
      const auto& tray = Teach(kitchen.Get<AsparagusIngredientPlate>(role), &AsparagusIngredientPlate::ServeFood);
      sentence = Tr("tutorial_add_from_tray", IngredientName(tray.Id()));
      // There are two ways to have nothing left to teach: the tray has run out, or no plate holds
      // food that the ingredient would go with.
      isOvertaken = [&tray] { return IsEmpty(tray) || !AnyTakes(tray.Plates(), tray.Id()); };
      break;
    }
    case Lesson::ServePlate: {
      const auto& plate = Teach(kitchen.Get<ServePlateController>(role), &ServePlateController::ServeFood);
      sentence = Tr("tutorial_serve");
      isOvertaken = [&plate] { return IsEmpty(plate); };
      break;
    }
    case Lesson::ServeDrink: {
      // Declared as the base class on purpose: Teach deduces T from both the object and the
      // method, and the two must agree.
      MultiMachineController* drinks = kitchen.Find<MultiWaterMachine>();
      if (drinks == nullptr) kitchen.File().scene["tutorial"].Fail("it needs a drink machine that is unlocked");
      Teach(*drinks, &MultiMachineController::ServeFood);
      const Machine& spout = *drinks->MachinesInReach().front();
      sentence = AboutMachine("tutorial_serve_drink", spout);
      // This depends on the customers and not on the machine: the step is overtaken once CheckFood
      // answers no for the drink.
      isOvertaken = [&spout] { return !CustomerFactory::Instance().CheckFood(spout.FoodId()); };
      break;
    }
    case Lesson::UsePudding:
      // Without a pudding on the stage the step only tells its sentence, and a tap anywhere goes
      // on.
      if (auto* pudding = FindOnStage<PuddingItemController>()) {
        aim = Spotlight::At(*pudding);
        act = [pudding] { pudding->OnClickPudding(); };
        isOvertaken = [pudding] { return pudding->IsPuddingActive(); };
      }
      sentence = Tr("tutorial_pudding");
      break;
  }
  // Comes last, so that the script's own sentence replaces the lesson's. It is translated without
  // arguments and therefore has to name any machine or ingredient itself.
  if (step.sentence != nullptr) sentence = Tr(step.sentence);
}

Spotlight& StepPanel::Show(Node& parent, std::function<void()> onTap) const {
  // Asked now and not in the constructor, since the kitchen has been running in between. `onTap`
  // is passed on here too, or the tutorial would stop at this message.
  if (isOvertaken && isOvertaken()) {
    return parent.Add<Spotlight>(nullptr, Tr("tutorial_overtaken"), Spotlight::Takes::TapAnywhere, std::move(onTap));
  }
  // Only an order step looks for a customer. If none is there, the aim stays empty and the
  // sentence is shown without a dish.
  const CustomerController* customer =
      lesson == Lesson::Order ? CustomerFactory::Instance().GetCustomerHasShortestWaitime() : nullptr;
  auto& spotlight =
      parent.Add<Spotlight>(customer ? Fixed(AreaOf(*customer)) : aim, sentence,
                            act ? Spotlight::Takes::TapInHole : Spotlight::Takes::TapAnywhere, std::move(onTap));
  if (const Product* order = customer ? customer->GetFirstProductOrder() : nullptr) {
    spotlight.Illustration().Add<DishPicture>(order->foodBase);
  } else if (lesson == Lesson::Combo) {
    spotlight.Illustration().Add<Image>("icons/coin", Vec2(120));
  }
  return spotlight;
}

void StepPanel::Act() const {
  // Does nothing for steps that only tell. It does not repeat the overtaken test, so the action
  // meets the station in whatever state it is then.
  if (act) act();
}

}  // namespace dravola
