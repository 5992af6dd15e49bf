/*
 * Cooks one portion and then lets it burn unless it is taken off. The states run Standby, Working,
 * Completed, Burned, and back to Standby through Empty. Step drives the first part of that path by
 * time, while taps arrive in OnSelect and end in ServeFood, which hands finished food over or
 * throws burned food away. In Completed, timeRemain holds what is left of burnTime.
 */
#include "game/kitchen/machines/burning_machine.h"

#include <array>

#include "engine/draw/image.h"
#include "game/dining/level_tally.h"
#include "game/foundation/audio_controller.h"
#include "game/foundation/catalogue/item_type.h"
#include "game/foundation/catalogue/level_data.h"
#include "game/foundation/player/player_classify_controller.h"
#include "game/kitchen/effects.h"
#include "game/kitchen/machines/machine_animation_controller.h"
#include "game/kitchen/machines/machine_clock_controller.h"
#include "game/kitchen/plates/serve_plate_controller.h"
#include "game/kitchen/station_entry.h"
#include "game/kitchen/supplies/trash_bin_controller.h"

namespace dravola {
namespace {

using Taps = BurningMachine::Taps;

// The sausage row clears violationAt, so its hint points at the machine itself and not one unit
// off.
constexpr std::array<BurningMachine::Member, 10> kMembers{{
    {.name = "BreadMachine", .taps = Taps::OnlyWithFood},
    {.name = "SashimiMachineController", .taps = Taps::OnlyWithFood, .showsAntiOverCook = false, .isPacedByWork = true},
    {.name = "WhippedCreamMachine", .taps = Taps::Always, .hasCookingSound = false, .showsAntiOverCook = false},
    {.name = "CroissantMachine",
     .taps = Taps::Always,
     .swells = false,
     .hasCookingSound = false,
     .showsAntiOverCook = false},
    {.name = "GrillPorkMachine", .addsToDish = true},
    {.name = "SausageMachine", .addsToDish = true, .violationAt = {}},
    {.name = "CakeMachine"},
    {.name = "LobsterMachine"},
    {.name = "WaffleMachine"},
    {.name = "StewchickenMachine"},
}};

// The work time at which a paced motion runs at its natural speed.
constexpr float kNaturalWorkSeconds = 8;

// Gives 23 seconds for a negative tier, 15 for tier 0 and 12 for a positive one. Complete asks
// once for each portion, so a change of tier meanwhile counts from the next.
float BurnSeconds() {
  const int tier = PlayerClassifyController::Instance().GetPlayerTier();
  return tier < 0 ? 23 : tier > 0 ? 12 : 15;
}

}  // namespace

std::span<const BurningMachine::Member> BurningMachine::Members() { return kMembers; }

BurningMachine::BurningMachine(const StationEntry& entry, const Member& member)
    : Machine(entry),
      foodPlace(AddFoodPlace(foodAt)),
      antiOverCookEffect(AddAt<Image>(foodAt + Vec2{0, -8}, "fx/shield", Vec2{176, 136})),
      member(member) {
  animationController.ShowFoodAt(foodPlace);
  antiOverCookEffect.name = "anti_overcook";
  antiOverCookEffect.alpha = 0.8f;
  antiOverCookEffect.SetActive(false);
}

void BurningMachine::Connect(const StationEntry& entry) {
  plates = entry.Stations<ServePlateController>("plates");
  // Types that add to a dish pass their id to AddIngredient, so it is not checked as a dish.
  if (!member.addsToDish) StationEntry::DishId(entry["foodId"]);
}

void BurningMachine::OnSelect() {
  if (!isPlaying) return;
  if (member.swells) Swell();
  ServeFood();
}

bool BurningMachine::FillIngredent() {
  if (!IsMachineStandby()) return false;
  BeginWork();
  if (IsBoosterActive(ItemType::Anti_OverCook)) AntiOverCookItemState();
  // A work time of 4 seconds doubles the speed of the motion, and 16 halves it. Zero is left out,
  // as it cannot be divided by.
  if (member.isPacedByWork && workDuration > 0) animationController.timeScale = kNaturalWorkSeconds / workDuration;
  // Taps come back in BackToWorkingStatus, when the food is done.
  if (member.taps == Taps::OnlyWithFood) isTappable = false;
  if (member.hasCookingSound) {
    PlaySfx("cook_start");
    FoodMakingSound();
  } else {
    PlayStyleSound();
  }
  return true;
}

void BurningMachine::Step() {
  // Burned has no branch here, so burned food stays put until it is tossed.
  if (State() == MachineStates::Completed) {
    Wait();
  } else if (State() == MachineStates::Working && Work()) {
    Complete();
  }
}

void BurningMachine::Complete() {
  FoodCompletedSound();
  PlaySfx("cook_done");
  // Must be set before the next call, which copies it into timeRemain.
  burnTime = BurnSeconds();
  BackToWorkingStatus();
}

// The state it returns to is Completed, with the whole burn time ahead again.
void BurningMachine::BackToWorkingStatus() {
  SetState(MachineStates::Completed);
  timeRemain = burnTime;
  isTappable = true;
}

void BurningMachine::Wait() {
  // The countdown is left untouched while the booster lasts, and goes on from the same point if it
  // ends.
  if (IsBoosterActive(ItemType::Anti_OverCook)) return activeClock.HideClock();
  timeRemain -= Time::Delta();
  if (timeRemain <= 0) return Burn();
  // With a burn time of 15 and 6 seconds left, the share is 0.6.
  const float share = 1 - timeRemain / burnTime;
  activeClock.SetFillAmount(share, false);
  animationController.SetProgress(share);
}

void BurningMachine::Burn() {
  SetState(MachineStates::Burned);
  activeClock.HideClock();
  PlaySfx("burn");

  LevelTally& tally = LevelTally::Instance();
  const ConditionKind condition = CurrentLevel().ConditionType();
  // A level that forbids burned food is told of a violation; otherwise a message goes out. The
  // tally counts the food in both cases.
  if (condition == ConditionKind::NoBurnedFood) {
    tally.SendMessageBurnedViolate(WorldPosition() + member.violationAt);
  } else {
    MessageManager::Instance().SendMessage(
        {DazozodMessageType::OnFoodBurned, {static_cast<int>(condition), WorldPosition() + Units(0, 1), this}});
  }
  tally.OnFoodBurned(foodId);
}

bool BurningMachine::ServeFood() {
  // Every tap leaves its time, even one that did nothing. The stamp starts at minus
  // kDoubleTapSeconds, so a first tap at time 0 gives exactly 0.5 and is not a double tap.
  const bool isDoubleTap = Time::Now() - std::exchange(clickTimeStamp, Time::Now()) < kDoubleTapSeconds;
  if (State() == MachineStates::Burned && isDoubleTap) {
    TossFood();
    return true;
  }
  // Empty runs only after a successful handover: refused food stays on the machine and keeps
  // burning.
  if (State() != MachineStates::Completed || !HandOver()) return false;
  Empty();
  return true;
}

// Offers the portion to the active plates in order and stops at the first that accepts, so it is
// never given twice.
bool BurningMachine::HandOver() {
  for (ServePlateController* plate : plates) {
    if (!plate->IsActive()) continue;
    if (member.addsToDish ? plate->AddIngredient(foodId) : plate->Receive(foodId, FoodPosition())) return true;
  }
  return false;
}

void BurningMachine::TossFood() {
  // Read before Empty, which a derived class can override to clear what it holds.
  const int thrownId = ActiveFoodId();
  Empty();
  ShowPuff(kitchen.Overlay(), FoodPosition(), Color::Rgb(0x6b6461));
  TossIntoBin(kitchen, thrownId);
}

void BurningMachine::Empty() {
  SetState(MachineStates::Standby);
  activeClock.HideClock();
  antiOverCookEffect.SetActive(false);
  // Both other kinds of Taps stay closed from here until food is done again.
  isTappable = member.taps == Taps::Always;
}

}  // namespace dravola
