/*
 * Turns the share of patience left into a looping clip, with a sound when the mood is a bad one.
 * PlayAnimation() clears `isCompleted` and the end of a clip sets it, and UpdateWaitingAnimation()
 * changes nothing until then. Callers can therefore ask for the mood every frame.
 */
#include "game/dining/customers/customer_animation_controller.h"

#include "engine/scene/stage.h"
#include "game/foundation/audio_controller.h"

namespace dravola {
namespace {

constexpr float kIdleAbove = 0.5f;
constexpr float kDiscomfortAbove = 0.25f;
constexpr int kFidgetAbove = 75;  // of a draw from 0 to 99

std::string_view MoodAt(float patienceShare) {
  // The limits belong to the worse mood: exactly 0.5 is discomfort, and exactly 0.25 is
  // frustrating.
  if (patienceShare > kIdleAbove) return CustomerAnimationController::Idle_Hash;
  if (patienceShare > kDiscomfortAbove) return CustomerAnimationController::Discomfort_Hash;
  return CustomerAnimationController::Frustrating_Hash;
}

}  // namespace

CustomerAnimationController::CustomerAnimationController(int customerId) : Rig("customer") {
  SetSkin(std::to_string(customerId));
  clipCompleted.Connect(*this, [this](std::string_view) { OnClipCompleted(); });
}

void CustomerAnimationController::PlayAnimation(std::string_view anim) {
  // Also takes off the face that PlayStormOut() lays on track 1.
  ClearTracks();
  Play(anim);
  isCompleted = false;
}

void CustomerAnimationController::PlayMood(float percentTimeRemain) { PlayAnimation(MoodAt(percentTimeRemain)); }

void CustomerAnimationController::PlayStormOut() {
  PlayAnimation(kMove);
  Play("cross", Repeat::Loop, 1);
}

void CustomerAnimationController::OnClipCompleted() {
  isCompleted = true;
  // Draws from 76 to 99 pass, about one in four. The fidget clears `isCompleted`, so it plays
  // through once before the mood returns.
  if (CurrentClip() == Idle_Hash && Flourish().Range(0, 100) > kFidgetAbove) PlayAnimation(kFidget);
}

void CustomerAnimationController::UpdateWaitingAnimation(float percentTimeRemain) {
  if (!isCompleted) return;
  const std::string_view mood = MoodAt(percentTimeRemain);
  if (mood == CurrentClip()) return;
  if (mood != Idle_Hash) PlaySfx(mood == Discomfort_Hash ? "customer_grumble" : "customer_angry");
  PlayAnimation(mood);
}

void CustomerAnimationController::PlayAppearAudioClip() const { PlaySfx("customer_arrive"); }

void CustomerAnimationController::PlayHappyAudioClip() const { PlaySfx("customer_happy"); }

}  // namespace dravola
