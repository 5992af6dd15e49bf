// What every cooking machine has: a state, a countdown with its clock, motion and sound. It stops for good when the
// level ends.
#pragma once

#include "game/foundation/message_manager.h"
#include "game/kitchen/station.h"
#include "platform/speaker.h"

namespace dravola {

class MachineAnimationController;
class MachineClockController;
class ServePlateController;

enum class MachineStates { Standby, Working, Completed, Burned };

class Machine : public Station, public IMessageHandle {
 public:
  explicit Machine(const StationEntry& entry);

  // Placed beside the machine every frame, whether it shows or not.
  const MachineClockController& Clock() const { return activeClock; }

  // An ingredient is offered; true when the machine took it and started.
  virtual bool FillIngredent() { return false; }
  // True when it handed its food on or threw it away.
  virtual bool ServeFood() { return false; }
  // Empties it into the bin.
  virtual void TossFood() {}
  // A second chance: what has burned, or is about to, is freshly done again.
  virtual void BackToWorkingStatus() {}

  int Id() const { return id; }
  int FoodId() const { return foodId; }
  MachineStates State() const { return state; }
  // Seconds left of the work, or of the wait before the food burns.
  float TimeRemain() const { return timeRemain; }
  // Where its food goes, in order of preference; empty for a machine that serves the customers itself.
  const std::vector<ServePlateController*>& Plates() const { return plates; }
  bool HasFreePlate() const;

  void Handle(const Message& message) override;

 protected:
  // A frame of a level that is still being played.
  virtual void Step() {}

  // Starts a batch: the countdown, the motion, and the instant-cook booster.
  void BeginWork();
  // Counts this frame off the work, and answers whether it is done.
  bool Work();
  void SetState(MachineStates value);

  // The sound of its style, a moment after the one of the ingredient going in.
  void FoodMakingSound();
  void FoodCompletedSound();
  // For a machine whose only sound is that of the ingredient going in.
  void PlayStyleSound() const;

  const int id;
  const int foodId;
  float workDuration;
  float timeRemain = 0;
  bool isPlaying = true;
  std::vector<ServePlateController*> plates;
  MachineAnimationController& animationController;
  MachineClockController& activeClock;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() final;
  Routine PlayFoodMaking();

  MachineStates state = MachineStates::Standby;
  Vec2 clockAt;
  std::optional<Speaker::Voice> foodMaking;
};

}  // namespace dravola
