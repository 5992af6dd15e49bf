// The drink machines that refill themselves and are served from with a tap. Those that only fill plates are
// BatchMachines.
#pragma once

#include "game/kitchen/machines/batch_machine.h"
#include "game/kitchen/plates/dish_slots.h"

namespace dravola {

// Pours from the moment the kitchen opens, and again whenever a drink has been served.
class DrinkMachine : public Machine {
 public:
  explicit DrinkMachine(const StationEntry& entry);

  bool FillIngredent() override;
  bool ServeFood() override;

 protected:
  // A frame in which the last pour is complete.
  virtual void StandReady();
  // Gives one drink to the customer who wants it.
  virtual void HandOver() = 0;

 private:
  void Step() override;
};

// One cup under one spout. Its MultiWaterMachine takes the taps.
class WaterMachine : public DrinkMachine {
 public:
  explicit WaterMachine(const StationEntry& entry);

  int Portions() const override { return State() == MachineStates::Completed ? 1 : 0; }

 private:
  void HandOver() override;

  Node& cup;
};

// Keeps a glass for each upgrade level. Those that are left can be served while it pours.
class WineMachine : public DrinkMachine {
 public:
  explicit WineMachine(const StationEntry& entry);

  void OnSelect() override { ServeFood(); }
  bool FillIngredent() override;
  int Portions() const override { return glasses.Count(); }

 private:
  void StandReady() override;
  void HandOver() override;

  DishSlots glasses;
};

// A kettle that goes from cup to cup.
class KouchaMachineController : public BatchMachine {
 public:
  explicit KouchaMachineController(const StationEntry& entry);

  void OnSelect() override;
  bool FillIngredent() override;

 private:
  void Step() override;
  std::vector<ServePlateController*> Receivers() const override { return {cup}; }
  // The first cup that is out and empty; there must be one.
  ServePlateController* GetReadyMachine() const;
  void GoTo(Vec2 place);

  Vec2 defaultKouchaPos;
  Vec2 destination;
  ServePlateController* cup = nullptr;
};

}  // namespace dravola
