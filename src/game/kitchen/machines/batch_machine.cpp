/*
 * Runs a family of machines whose differences all come from a row of kMembers. FillIngredent takes
 * a machine from Standby to Working, Step carries the work on, Complete ends it, and Deliver fills
 * the free plates and returns to Standby. Once the work is done, timeRemain is reused to count
 * down the pause before delivery.
 */
#include "game/kitchen/machines/batch_machine.h"

#include <array>

#include "game/foundation/audio_controller.h"
#include "game/foundation/player/progress_store.h"
#include "game/kitchen/machines/machine_animation_controller.h"
#include "game/kitchen/machines/machine_clock_controller.h"
#include "game/kitchen/plates/serve_plate_controller.h"
#include "game/kitchen/station_entry.h"

namespace dravola {
namespace {

using Starter = BatchMachine::Starter;
using PlatesBy = BatchMachine::PlatesBy;
using Delivery = BatchMachine::Delivery;
using PlatesUnlock = BatchMachine::PlatesUnlock;
using DoneSound = BatchMachine::DoneSound;

// What a row leaves out takes the header's defaults, so GreenTeaMachine counts its plates,
// delivers after a pause and sounds on delivery. A machine keeps a reference to its row, so a row
// must outlive it.
constexpr std::array<BatchMachine::Member, 9> kMembers{{
    {"GreenTeaMachine", Starter::Itself},
    {"KachangMachine", Starter::Itself},
    {"SoupMachine", Starter::Itself},
    {"IceCreamMachine", Starter::Tap},
    {"CurryMachine", Starter::Tap},
    {"FrenchFriedMachine", Starter::TapWithFreePlate, PlatesBy::Count, Delivery::AtOnce},
    {.name = "TakoyakiMachineController",
     .starter = Starter::Holder,
     .platesBy = PlatesBy::Level,
     .delivery = Delivery::NextFrame,
     .platesUnlock = PlatesUnlock::ByProgress,
     .doneSound = DoneSound::Both,
     .hasCookingSound = false},
    {.name = "MisoMachineController",
     .starter = Starter::Holder,
     .platesBy = PlatesBy::Level,
     .delivery = Delivery::NextFrame,
     .platesUnlock = PlatesUnlock::Always,
     .doneSound = DoneSound::Both,
     .hasCookingSound = false},
    {.name = "YakitoriMachineController",
     .starter = Starter::Holder,
     .platesBy = PlatesBy::Others,
     .delivery = Delivery::NextFrame,
     .doneSound = DoneSound::OnCompletion,
     .hasSlots = true},
}};

constexpr float kPauseSeconds = 0.1f;
// The level that asks only whether the player's progress has unlocked a machine.
constexpr int kProgressOnly = -1;
constexpr int kSlots = 3;

}  // namespace

std::span<const BatchMachine::Member> BatchMachine::Members() { return kMembers; }

BatchMachine::BatchMachine(const StationEntry& entry, const Member& member) : Machine(entry), member(member) {
  // The result is dropped: the call is there to reject a bad id while the kitchen loads.
  StationEntry::DishId(entry["foodId"]);
  std::vector places{foodAt};
  if (member.hasSlots) {
    places = entry.Points("slots", kSlots);
    // The file must give all three slots, but the level says how many are used: level 2 keeps the
    // first two, level 0 still keeps one, and level 5 keeps three.
    places.resize(std::clamp(MachineLevel(), 1, kSlots));
  }
  for (const Vec2 place : places) animationController.ShowFoodAt(AddFoodPlace(place));
}

void BatchMachine::Connect(const StationEntry& entry) { plates = entry.Stations<ServePlateController>("plates"); }

void BatchMachine::Arrange() {
  // Another station sets these plates out, and showing them here would override it.
  if (member.platesBy == PlatesBy::Others) return;
  const int count = member.platesBy == PlatesBy::Level ? MachineLevel() : MachineCount();
  bool isShown = isUnlocked;
  if (member.platesUnlock == PlatesUnlock::ByProgress) isShown = kitchen.Store().IsMachineUnlocked(id, kProgressOnly);
  // In a group this exception is off, and the plates follow isUnlocked again.
  if (member.platesUnlock == PlatesUnlock::Always && !hidesPlatesWhileLocked) isShown = true;
  ShowFirst(plates, isShown ? count : 0);
}

void BatchMachine::OnSelect() {
  // A plain tap machine asks whether play is on, the other tap type whether a plate is free; the
  // remaining types ignore taps. The swell answers a tap even while the machine is busy and
  // FillIngredent refuses.
  if (member.starter == Starter::Tap ? isPlaying : member.starter == Starter::TapWithFreePlate && HasFreePlate()) {
    Swell();
    FillIngredent();
  }
}

bool BatchMachine::FillIngredent() {
  if (State() != MachineStates::Standby) return false;
  BeginWork();
  // The filling is shown in the plates that have room now; Deliver asks again at the end.
  if (animationController.IsPouring()) {
    for (ServePlateController* cup : Receivers()) animationController.ShowFilling(cup->FoodPlace(), foodId);
  }
  if (member.hasCookingSound) {
    if (member.starter == Starter::Holder) PlaySfx("cook_start");
    FoodMakingSound();
  } else {
    PlayStyleSound();
  }
  return true;
}

void BatchMachine::Step() {
  if (State() == MachineStates::Standby) {
    if (member.starter == Starter::Itself && HasFreePlate()) FillIngredent();
  } else if (State() == MachineStates::Working) {
    // The last branch below is the Completed state. With NextFrame the time left is 0, so the next
    // Step delivers; with AtOnce that branch is not reached.
    if (Work()) Complete();
  } else if ((timeRemain -= Time::Delta()) <= 0) {
    Deliver();
  }
}

void BatchMachine::Complete() {
  SetState(MachineStates::Completed);
  activeClock.HideClock();
  FoodCompletedSound();
  if (member.doneSound != DoneSound::OnDelivery) PlayDoneSound();
  timeRemain = member.delivery == Delivery::AfterPause ? kPauseSeconds : 0;
  // This must come after SetState above, since Deliver goes back to Standby and a later change to
  // Completed would deliver twice.
  if (member.delivery == Delivery::AtOnce) Deliver();
}

void BatchMachine::PlayDoneSound() const {
  // What refills itself all level long does so quietly.
  PlaySfx(member.starter == Starter::Itself ? "pick_up" : "cook_done");
}

// Every free plate gets a portion from the one batch. If none is free, the machine still returns
// to Standby.
void BatchMachine::Deliver() {
  if (member.doneSound != DoneSound::OnCompletion) PlayDoneSound();
  for (ServePlateController* plate : Receivers()) {
    plate->Receive(foodId, animationController.IsPouring() ? plate->FoodPosition() : FoodPosition());
  }
  SetState(MachineStates::Standby);
}

// Drops plates that are hidden or full and keeps the order of the rest.
std::vector<ServePlateController*> BatchMachine::Receivers() const {
  std::vector<ServePlateController*> free = plates;
  std::erase_if(free, [](const ServePlateController* plate) { return !plate->IsActive() || !plate->HasRoom(); });
  return free;
}

}  // namespace dravola
