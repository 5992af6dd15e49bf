// The oven that bakes a whole dish, loaded from its PizzaPlate, and serves it straight to the customer.
#pragma once

#include "game/kitchen/machines/burning_machine.h"

namespace dravola {

class Food;

class PizzaMachine : public BurningMachine {
 public:
  explicit PizzaMachine(const StationEntry& entry);

  // True when the oven was free and bakes this dish.
  bool Load(int dishId);
  bool Bakes(int dishId) const;

  void OnSelect() override;
  bool FillIngredent() override;
  int ActiveFoodId() const override { return activeFoodId; }

 private:
  void Connect(const StationEntry& /*entry*/) override {}
  void Step() override;
  bool HandOver() override;
  void Empty() override;

  std::vector<int> cookableFoodIds;
  int activeFoodId = 0;
  Food* pizza = nullptr;
};

}  // namespace dravola
