// Anything listed in a kitchen file: it has a name, a place and pictures, and acts as soon as it is pressed.
#pragma once

#include "engine/scene/node.h"

namespace dravola {

class Kitchen;
class StationEntry;

class Station : public Node {
 public:
  explicit Station(const StationEntry& entry);

  // What a tap does.
  virtual void OnSelect() {}

  // False while it has nothing to offer, as an empty plate.
  bool IsTarget() const override { return isTappable; }
  void OnPress(Vec2 canvasPoint) override;

  // The upgrade level of its machine, and how many units or plates that gives.
  int MachineLevel() const { return machineLevel; }
  int MachineCount() const { return machineCount; }
  // The count, or 0 while its machine or ingredient is locked.
  int CountInUse() const { return isUnlocked ? machineCount : 0; }
  // What a drink machine or a tray has standing ready.
  virtual int Portions() const { return 0; }
  // Where its food is, on the canvas.
  Vec2 FoodPosition() const { return WorldPosition() + foodAt; }

 protected:
  // Between the body and the front.
  static constexpr int kFoodDepth = 1;
  static constexpr int kFrontDepth = 2;

  // The kitchen makes every station, then has each look up the others, then has each arrange what it owns.
  virtual void Connect(const StationEntry& /*entry*/) {}
  virtual void Arrange() {}

  // A place for a dish, at the station's scale for food.
  Node& AddFoodPlace(Vec2 place);
  // The answer to a tap.
  void Swell(float growth = 0.05f);
  // "Look here first": a hop and a vibration.
  void Hop();

  Kitchen& kitchen;
  // All that is drawn. It moves while the tap area stays put.
  Node& look;
  const Vec2 foodAt;
  const bool isUnlocked;
  bool isTappable = true;

 private:
  friend class Kitchen;

  float foodScale;
  int machineLevel;
  int machineCount;
};

// Shows the first `count` of the stations and hides the others.
template <class T>
void ShowFirst(const std::vector<T*>& stations, int count) {
  for (T* station : stations) station->SetActive(count-- > 0);
}

}  // namespace dravola
