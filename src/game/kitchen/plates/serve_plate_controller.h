// Where a dish waits. Machines put it there, toppings are added to it, and a tap serves it or, doubled, throws it away.
#pragma once

#include "game/kitchen/station.h"

namespace dravola {

class Food;

class ServePlateController : public Station {
 public:
  explicit ServePlateController(const StationEntry& entry);

  int Id() const { return id; }
  // Null while it is empty.
  Food* ActiveFood() const { return activeFood; }
  Node& FoodPlace() const { return foodPlace; }
  virtual bool HasRoom() const { return activeFood == nullptr; }

  // True when it had room for the dish.
  virtual bool StoreCookedFood(int dishId);
  // The same, with the dish seen to jump over from a place on the canvas.
  bool Receive(int dishId, Vec2 from);
  // True when the ingredient made another dish of the one that is on it.
  bool AddIngredient(int ingredientId);

  void OnSelect() override { ServeFood(); }
  virtual void ServeFood();
  void Pulse() { Hop(); }

 protected:
  // A frame with the auto-serve booster in force; true when a dish has left.
  virtual bool AutoServe();
  // The dish is gone.
  void Clear();

 private:
  void Update() override;
  void Show(Food& dish, const std::string& sound);

  int id;
  Node& foodPlace;
  Food* activeFood = nullptr;
};

}  // namespace dravola
