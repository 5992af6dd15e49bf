/*
 * Runs the countdown that machines share, and keeps clock, motion and sound in step with it.
 * BeginWork sets up a batch, Work counts it down by one frame at a time, and SetState passes each
 * change of state on to the animation. The end-of-game message clears isPlaying, after which
 * Update still places the clock but no longer calls Step, so work driven from there stands still.
 */
#include "game/kitchen/machines/machine.h"

#include "game/dining/level_tally.h"
#include "game/foundation/audio_controller.h"
#include "game/foundation/catalogue/item_type.h"
#include "game/foundation/player/progress_store.h"
#include "game/kitchen/effects.h"
#include "game/kitchen/machines/machine_animation_controller.h"
#include "game/kitchen/machines/machine_clock_controller.h"
#include "game/kitchen/plates/serve_plate_controller.h"
#include "game/kitchen/station_entry.h"

namespace dravola {
namespace {

constexpr float kInstantCookSeconds = 0.06f;
constexpr float kFoodMakingDelay = 0.15f;
constexpr char kFoodMaking[] = "food_making";

}  // namespace

Machine::Machine(const StationEntry& entry)
    : Station(entry),
      id(entry.machineId),
      foodId(entry.ingredientId),
      workDuration(kitchen.Store().GetMachineWorkTime(id)),
      animationController(Add<MachineAnimationController>(entry, look)),
      activeClock(kitchen.Overlay().Add<MachineClockController>(name + "_clock")),
      clockAt(entry["clock"].Or(Vec2{})) {}

bool Machine::HasFreePlate() const {
  return std::ranges::any_of(plates, [](const auto* plate) { return plate->IsActiveSelf() && plate->HasRoom(); });
}

void Machine::Handle(const Message& /*message*/) {
  isPlaying = false;
  animationController.Pause();
  FoodCompletedSound();
}

void Machine::OnEnable() { MessageManager::Instance().AddSubcriber(DazozodMessageType::OnGameEnd, *this); }
void Machine::OnDisable() { MessageManager::Instance().RemoveSubcriber(DazozodMessageType::OnGameEnd, *this); }

void Machine::Update() {
  activeClock.position = position + clockAt;
  if (isPlaying) Step();
}

void Machine::BeginWork() {
  if (IsBoosterActive(ItemType::Instant_Cook)) {
    workDuration = kInstantCookSeconds;
    ShowInstantCook(kitchen.Overlay(), FoodPosition());
  }
  // The duration must be settled before it is copied here, since Work divides by it: an instant
  // batch starts with both at 0.06.
  timeRemain = workDuration;
  SetState(MachineStates::Working);
}

bool Machine::Work() {
  timeRemain -= Time::Delta();
  // With 4 seconds of work and 1 left the share is 0.75. Once the time has run out it is 1 without
  // a division, so a long last frame cannot push it past the end.
  const float share = timeRemain > 0 ? 1 - timeRemain / workDuration : 1;
  activeClock.SetFillAmount(share, true);
  animationController.SetProgress(share);
  return timeRemain <= 0;
}

void Machine::SetState(MachineStates value) {
  state = value;
  animationController.PlayAnimation(value);
}

void Machine::FoodMakingSound() {
  // Ends the previous batch's sound first, so that a voice still playing is not lost when
  // foodMaking is overwritten.
  FoodCompletedSound();
  Run(PlayFoodMaking(), kFoodMaking);
}

Routine Machine::PlayFoodMaking() {
  co_await Seconds(kFoodMakingDelay);
  foodMaking = AudioController::Instance().PlaySfx(animationController.Sound());
}

void Machine::FoodCompletedSound() {
  // An instant batch is done before its sound has begun.
  StopRoutines(kFoodMaking);
  if (const auto voice = std::exchange(foodMaking, {})) AudioController::Instance().StopSfx(*voice);
}

void Machine::PlayStyleSound() const { PlaySfx(animationController.Sound()); }

}  // namespace dravola
