// The running count of a level. Customers, stations and the combo bar report to it; the level driver reads it to
// judge the level, and tells them through it whether play is on and where the goal icon is.
#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/core/singleton.h"
#include "engine/scene/node.h"

namespace dravola {

class CustomerController;
struct LevelData;

// The level being played.
const LevelData& CurrentLevel();
bool IsBoosterActive(int itemId);

class LevelTally : public Node, public Singleton<LevelTally> {
 public:
  explicit LevelTally(bool isEvent = false) : isEvent(isEvent) {}

  void IncreaseGold(int value, bool isCombo);
  void OnFoodServed(int foodId);
  void OnFoodBurned(int foodId) { burnedFoods.push_back(foodId); }
  void OnPlayerThrowFood(int foodId) { throwFoods.push_back(foodId); }
  // Announces burned food on the bus, once until `isSentMessage` is cleared.
  void SendMessageBurnedViolate(Vec2 machinePosition);
  // Every customer who gets up, served or not.
  void OnCustomerServed() { ++totalServerCustomer; }
  void OnCustomerUnserved() { ++totalUnservedCustomer; }
  void OnCustomerLeave() { ++totalCustomerVisited; }
  void OnCustomerGiveHeart();

  // Whether this is an event restaurant, which keeps its progress in the event store.
  const bool isEvent;

  // Dish ids.
  std::vector<int> servedFoods;
  std::vector<int> throwFoods;
  std::vector<int> burnedFoods;
  int totalGold = 0;
  int comboGold = 0;  // the part of the gold that combos paid
  int totalHeart = 0;
  int totalServerCustomer = 0;    // left their seat; the customer limit counts these
  int totalUnservedCustomer = 0;  // left with open orders during play
  int totalCustomerVisited = 0;   // walked out of the room
  bool isSentMessage = false;

  // Set by the level driver.
  bool isPlaying = false;
  bool isCheat = false;
  Handle<Node> objectiveIcon;  // where coins, hearts and dishes fly

  // With the dish's id, once it has been counted.
  Signal<int> foodServed;
  // A coin, heart or dish has reached `objectiveIcon`.
  Signal<> propArrived;
  // This customer's patience has just fallen below half.
  Signal<CustomerController&> iceCreamWanted;
};

}  // namespace dravola
