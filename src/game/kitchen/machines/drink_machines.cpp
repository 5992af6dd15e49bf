/*
 * Makes drinks that refill without being asked. Water and wine share the DrinkMachine cycle, in
 * which Step starts work from Standby, a finished drink waits in Completed, and ServeFood gives it
 * to a customer and starts the next pour. The kettle is a BatchMachine instead: it travels to a
 * free cup, fills it, and serves from the cups when tapped.
 */
#include "game/kitchen/machines/drink_machines.h"

#include "game/dining/customers/customer_factory.h"
#include "game/dining/food/food_factory.h"
#include "game/dining/level_tally.h"
#include "game/foundation/audio_controller.h"
#include "game/foundation/catalogue/item_type.h"
#include "game/kitchen/effects.h"
#include "game/kitchen/machines/machine_animation_controller.h"
#include "game/kitchen/machines/machine_clock_controller.h"
#include "game/kitchen/plates/serve_plate_controller.h"
#include "game/kitchen/station_entry.h"

namespace dravola {
namespace {

constexpr int kGlasses = 3;
// Stands at namespace scope because BatchMachine keeps a reference to it.
constexpr BatchMachine::Member kKettle{"KouchaMachineController", BatchMachine::Starter::Itself};
constexpr float kKettleMoveSeconds = 0.18f;

}  // namespace

DrinkMachine::DrinkMachine(const StationEntry& entry) : Machine(entry) { StationEntry::DishId(entry["foodId"]); }

bool DrinkMachine::FillIngredent() {
  if (State() != MachineStates::Standby) return false;
  BeginWork();
  FoodMakingSound();
  return true;
}

bool DrinkMachine::ServeFood() {
  // Nothing has changed when this returns false, so it may be tried again at any time, as
  // StandReady does.
  if (!isPlaying || Portions() == 0 || !CustomerFactory::Instance().CheckFood(foodId)) return false;
  Swell();
  HandOver();
  PlaySfx("serve");
  // FillIngredent refuses in any state but Standby, so this has to come first.
  SetState(MachineStates::Standby);
  FillIngredent();
  return true;
}

void DrinkMachine::Step() {
  if (State() == MachineStates::Standby) {
    FillIngredent();
  } else if (State() == MachineStates::Completed) {
    // Reached on every frame while a drink waits, so automatic serving keeps trying until a
    // customer wants it.
    StandReady();
  } else if (Work()) {
    SetState(MachineStates::Completed);
    activeClock.HideClock();
    FoodCompletedSound();
    PlaySfx("pick_up");
  }
}

void DrinkMachine::StandReady() {
  if (IsBoosterActive(ItemType::AutoServe) && ServeFood()) ShowAutoServe(kitchen.Overlay(), FoodPosition());
}

WaterMachine::WaterMachine(const StationEntry& entry) : DrinkMachine(entry), cup(AddFoodPlace(foodAt)) {
  animationController.ShowFoodAt(cup);
}

void WaterMachine::HandOver() {
  // The drink exists only for the serve: it is made at the cup, handed over and then disposed of.
  Food& drink = *FoodFactory::Instance().SpawnFoodById(foodId, cup);
  CustomerFactory::Instance().ServeFood(drink);
  drink.DisposeFood();
}

WineMachine::WineMachine(const StationEntry& entry) : DrinkMachine(entry) {
  const auto places = entry.Points("slots", kGlasses);
  // The file gives three places at every level, but level 2 opens just the first two.
  for (int i = 0; i < std::min(MachineLevel(), kGlasses); ++i) glasses.AddSlot(AddFoodPlace(places[i]));
}

bool WineMachine::FillIngredent() {
  // The base goes first, so a refused start shows no filling. Glasses that are still full are
  // passed over.
  if (!DrinkMachine::FillIngredent()) return false;
  for (Node* place : glasses.EmptyPlaces()) animationController.ShowFilling(*place, foodId);
  return true;
}

void WineMachine::StandReady() {
  // The pouring pictures go before the real drinks take their places.
  animationController.HideFillings();
  glasses.Fill(foodId);
  // One glass serves itself, and the serve starts the next pour: the rest wait for a tap, or for that pour to end.
  DrinkMachine::StandReady();
}

void WineMachine::HandOver() { glasses.Click(); }

KouchaMachineController::KouchaMachineController(const StationEntry& entry)
    : BatchMachine(entry, kKettle), defaultKouchaPos(position), destination(position) {
  // Level 3 cuts a work time of 6 seconds to 2. Level 0 counts as 1, which avoids a division by
  // zero.
  workDuration /= static_cast<float>(std::max(1, MachineLevel()));
}

void KouchaMachineController::OnSelect() {
  // Finds the first cup that holds food. Without one, or without a customer for it, the tap does
  // nothing.
  const auto full = std::ranges::find_if(plates, &ServePlateController::ActiveFood);
  if (full == plates.end() || !CustomerFactory::Instance().CheckFood(foodId)) return;
  (*full)->ServeFood();
  SetState(MachineStates::Standby);
}

bool KouchaMachineController::FillIngredent() {
  // The free cup is checked here because GetReadyMachine takes the front of a list that must not
  // be empty.
  if (State() != MachineStates::Standby || !HasFreePlate()) return false;
  cup = GetReadyMachine();
  GoTo(cup->position);
  return BatchMachine::FillIngredent();
}

void KouchaMachineController::Step() {
  BatchMachine::Step();
  // The base step has already started a new pour if a cup was free, so the kettle goes home only
  // when all are taken.
  if (State() == MachineStates::Standby && !HasFreePlate()) GoTo(defaultKouchaPos);
}

ServePlateController* KouchaMachineController::GetReadyMachine() const { return BatchMachine::Receivers().front(); }

void KouchaMachineController::GoTo(Vec2 place) {
  // Compares with the last destination, not the current position: Step asks for the same place
  // frame after frame, and the move must not start over.
  if (std::exchange(destination, place) != place) MoveTo(place, kKettleMoveSeconds).Key("move");
}

}  // namespace dravola
