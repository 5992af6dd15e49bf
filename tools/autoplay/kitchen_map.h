// What a player learns from looking round a kitchen: where each ingredient comes from, which tap moves it, and where
// it lands. It is read from the stations' wiring, so it fits any kitchen.
#pragma once

#include <map>
#include <vector>

namespace dravola {

class BatchMachine;
class BurningMachine;
class Kitchen;
class PizzaMachine;
class ServePlateController;
class Station;
class Tray;
struct FoodBase;

// The way of one ingredient onto the plates.
struct Supply {
  int foodId = 0;
  // It lands on the first of these that takes it.
  std::vector<ServePlateController*> plates;
  // It goes onto a dish; otherwise onto an empty plate.
  bool addsToDish = false;
  // The base of the dishes it belongs to, and whether none of them is without it.
  int baseId = 0;
  bool isStaple = false;

  // A tap on `box` puts one on a plate. When it is a tray, it holds only so many.
  Station* box = nullptr;
  Tray* tray = nullptr;

  // A tap on `starter` sets one of the burners cooking, or the batch machine.
  Station* starter = nullptr;
  std::vector<BurningMachine*> burners;
  BatchMachine* batch = nullptr;
};

// A place where one dish stands ready, several at a time: drinks, skewers.
struct Counter {
  int Portions() const;

  int foodId;
  Station* station;
  // The machines or the tray that hold the portions.
  std::vector<Station*> holders;
};

class KitchenMap {
 public:
  explicit KitchenMap(const Kitchen& kitchen);

  // Null for an ingredient that cannot be had here.
  const Supply* SupplyOf(int foodId) const;
  // The dish with one more ingredient, or null.
  const FoodBase* With(const FoodBase& dish, int ingredientId) const;
  // Whether adding ingredients can turn the one into the other.
  bool CanGrow(const FoodBase& from, const FoodBase& to) const;

  std::vector<Supply> supplies;
  std::vector<Counter> counters;
  // Those that hold a single dish.
  std::vector<ServePlateController*> plates;
  std::vector<PizzaMachine*> ovens;

 private:
  Supply& Entry(int foodId);
  void ReadMachines(const Kitchen& kitchen);
  void ReadBatch(BatchMachine& machine);
  void ReadDrinks(const Kitchen& kitchen);
  void ReadDishes();

  // By the ids of the dish and the ingredient.
  std::map<std::pair<int, int>, const FoodBase*> merges;
};

}  // namespace dravola
