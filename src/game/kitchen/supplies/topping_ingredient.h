// The box of something that goes onto a dish. A tap adds it to the first dish that takes it, or else points at what
// must be done first.
#pragma once

#include "game/kitchen/station.h"

namespace dravola {

class IngredientHolder;
class ServePlateController;

class ToppingIngredient : public Station {
 public:
  explicit ToppingIngredient(const StationEntry& entry);

  int FoodId() const { return foodId; }
  const std::vector<ServePlateController*>& Plates() const { return plates; }

  void OnSelect() override { AddIngredient(); }
  void AddIngredient();
  void DazozodWarning() { Hop(); }
  void ScaleIngredient() { Swell(0.1f); }

 private:
  void Connect(const StationEntry& entry) override;
  void PointAtWhatIsMissing();

  int foodId;
  std::vector<ServePlateController*> plates;
  // The toppings that go on before this one.
  std::vector<ToppingIngredient*> priorityIngredient;
  IngredientHolder* ingredientHolders = nullptr;
};

}  // namespace dravola
