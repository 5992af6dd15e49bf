// A customer's figure and voice. The mood follows the patience left, but never cuts a clip short.
#pragma once

#include "engine/draw/rig.h"

namespace dravola {

class CustomerAnimationController : public Rig {
 public:
  static constexpr std::string_view Idle_Hash = "idle";
  static constexpr std::string_view Discomfort_Hash = "discomfort";
  static constexpr std::string_view Frustrating_Hash = "frustrating";
  static constexpr std::string_view kFidget = "idle_nor";
  static constexpr std::string_view kMove = "move";
  static constexpr std::string_view kHappy = "happy";
  static constexpr std::string_view kHappyOut = "happy_out";

  explicit CustomerAnimationController(int customerId);

  // Every clip loops.
  void PlayAnimation(std::string_view anim);
  // At once, and without a sound.
  void PlayMood(float percentTimeRemain);
  // Walks with a long face.
  void PlayStormOut();
  void UpdateWaitingAnimation(float percentTimeRemain);
  void SetSkeletonState(bool isFlip) { scale.x = isFlip ? -1 : 1; }

  void PlayAppearAudioClip() const;
  void PlayHappyAudioClip() const;

 private:
  void OnClipCompleted();

  bool isCompleted = false;
};

}  // namespace dravola
