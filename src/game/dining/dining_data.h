// The dining room's share of a kitchen file and of a tutorial scene's file (docs/kitchens.md).
#pragma once

#include <string>
#include <vector>

#include "engine/core/field.h"

namespace dravola {

struct KitchenFile;

// What a dish is. Its id is the sum of its ingredients' ids, which is how a topping finds the next dish.
struct FoodBase {
  struct Layer {
    int ingredientId;
    std::string picture;  // with "{food}" for the ingredient's upgrade level

    std::string PictureAt(int level) const;
  };

  int foodId = 0;
  std::vector<int> ingredientIds;  // base first
  std::vector<Layer> layers;       // bottom first
  bool isOrdered = false;          // false for a step on the way, such as a bare bun
  bool isCoffee = false;           // goes from its machine straight to a customer

  int Size() const { return static_cast<int>(ingredientIds.size()); }
};

// A customer whom a tutorial scene places, with fixed orders.
struct TutorialCustomer {
  int seat = 0;
  std::vector<int> orders;
  float waitTimePercent = 1;
  bool byDoor = false;  // otherwise already a few steps from the seat
  bool isLate = false;  // stays outside until the tutorial calls
};

struct DiningData {
  std::string art;
  bool isEvent = false;
  std::vector<float> seats;
  std::vector<FoodBase> dishes;

  bool isTut = false;
  std::vector<TutorialCustomer> tutorialCustomers;

  // These throw DataError, naming the file and the field.
  // By scene name: a kitchen ("Restaurant1") or a tutorial scene with its kitchen ("Restaurant1_1").
  static DiningData Load(const std::string& sceneName);
  static DiningData Load(const KitchenFile& file);
  static DiningData Parse(const Field& kitchen);
  void AddTutorial(const Field& tutorial);

  // Null when the kitchen has no such dish.
  const FoodBase* FindDish(int foodId) const;
};

}  // namespace dravola
