// The machines that never burn, and put what they make on every free plate at once. Some start by themselves, some
// at a tap, and some when a holder feeds them.
#pragma once

#include <span>

#include "game/kitchen/machines/machine.h"

namespace dravola {

class BatchMachine : public Machine {
 public:
  enum class Starter { Itself, Tap, TapWithFreePlate, Holder };
  // What says how many of its plates are out.
  enum class PlatesBy { Count, Level, Others };
  // When the plates are filled, from the end of the work.
  enum class Delivery { AfterPause, NextFrame, AtOnce };
  // Whether the plates come out only with what unlocks the machine at this level, with the player's progress alone, or
  // whatever the catalogue says.
  enum class PlatesUnlock { AtThisLevel, ByProgress, Always };
  // When the batch says it is done: as the plates are filled, when the work ends, or both.
  enum class DoneSound { OnDelivery, OnCompletion, Both };

  // How one type differs from the others.
  struct Member {
    std::string_view name;
    Starter starter;
    PlatesBy platesBy = PlatesBy::Count;
    Delivery delivery = Delivery::AfterPause;
    PlatesUnlock platesUnlock = PlatesUnlock::AtThisLevel;
    DoneSound doneSound = DoneSound::OnDelivery;
    bool hasCookingSound = true;
    // It shows a portion at one of its `slots` for each upgrade level.
    bool hasSlots = false;
  };
  static std::span<const Member> Members();

  BatchMachine(const StationEntry& entry, const Member& member);

  void OnSelect() override;
  bool FillIngredent() override;

  Starter StartedBy() const { return member.starter; }
  // In a group, it sets out no plates while it is locked, whatever its type would do alone.
  void HidePlatesWhileLocked() { hidesPlatesWhileLocked = true; }

 protected:
  void Step() override;
  // The plates that the batch is for.
  virtual std::vector<ServePlateController*> Receivers() const;

 private:
  void Connect(const StationEntry& entry) override;
  void Arrange() override;
  void Complete();
  void PlayDoneSound() const;
  void Deliver();

  const Member& member;
  bool hidesPlatesWhileLocked = false;
};

}  // namespace dravola
