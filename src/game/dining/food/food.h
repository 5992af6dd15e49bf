// A dish that the player has made, on a plate or on its way to a customer. Dishes come from the FoodFactory and go
// back to its pool, so whoever holds one keeps a plain pointer and clears it when the dish is disposed of.
#pragma once

#include <limits>

#include "engine/scene/node.h"
#include "game/dining/dining_data.h"

namespace dravola {

class DishPicture;

class Food : public Node {
 public:
  explicit Food(const FoodBase& foodBase);

  int FoodId() const { return foodBase.foodId; }
  const std::vector<int>& IngredientIds() const { return foodBase.ingredientIds; }
  int GetFoodValue(bool isEvent) const;

  // The dish with one more ingredient, which takes this one's place under its parent; null when there is no such
  // dish, and then this one stays.
  virtual Food* MergeFood(int id) = 0;
  // A tap. True when the dish is gone.
  virtual bool OnClick() = 0;

  void DisposeFood();
  // A short bump.
  void PlayAppear();

  // While set, a quick second tap does not throw the dish away. A new dish never has it.
  bool isToss = false;

 protected:
  static constexpr double kNever = -std::numeric_limits<double>::infinity();

  double clickTimeStamp = kNever;

 private:
  const FoodBase& foodBase;
  DishPicture& picture;
};

// A tap serves it when it is wanted; otherwise two quick taps throw it away.
class ComonFood : public Food {
 public:
  static constexpr float kDoubleTapSeconds = 0.5f;

  using Food::Food;

  Food* MergeFood(int id) override;
  bool OnClick() override;
};

// Its machine serves it, so it takes neither toppings nor taps.
class Coffee : public Food {
 public:
  using Food::Food;

  Food* MergeFood(int /*id*/) override { return nullptr; }
  bool OnClick() override { return true; }
};

}  // namespace dravola
