// One customer: walks to a seat, orders, waits while patience runs down, takes dishes, and walks out by the other
// door. Customers are pooled, so one that has left comes back later as a new visit.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace dravola {

class CustomerAnimationController;
class Food;
class Product;
class SeatController;

class CustomerController : public Node {
 public:
  static constexpr int SANTA_SKIN_ID = 310000;
  // Above this share of patience a served customer gives a heart; below it, an ice cream is called for.
  static constexpr float kContentShare = 0.5f;
  // The share of patience that each dish but the last gives back.
  static constexpr float kServeRelief = 0.2f;

  struct Visit {
    Vec2 spawnPos;
    Vec2 exitPos;
    SeatController* seat;
    std::vector<int> foods;
    float speed;     // world units a second
    float waitTime;  // seconds
    float waitTimePercent = 1;
  };

  explicit CustomerController(int customerId);

  // Whether the player may meet this look.
  static bool HasUnlock(int customerId);

  void Init(Visit visit, bool isPuddingActive);

  bool CheckFood(int foodId) const;
  // The caller disposes of the dish.
  void ServeFood(const Food& food);
  // Gives up at once and leaves.
  void StopCustomer();

  void OnIceCreamActive();
  void OnPuddingActive();
  void OnPuddingDeactive();
  void OnUseSecondChance();
  void ResetStatusCustomer() { remainTime = waitTime; }

  // Seated and accepting dishes.
  bool IsWaiting() const { return isWaiting; }
  bool IsLeaving() const { return isLeaving; }
  // Patience in seconds: what is left, and the whole.
  float RemainTime() const { return remainTime; }
  float WaitTime() const { return waitTime; }
  // The ids of the dishes not yet served, and their pictures on the board.
  const std::vector<int>& FoodOrders() const { return foodOrders; }
  const std::vector<Product*>& ActiveProducts() const { return activeProducts; }
  Product* GetFirstProductOrder() const { return activeProducts.empty() ? nullptr : activeProducts.front(); }
  SeatController& Seat() const { return *currentSeat; }

  const int customerId;

 private:
  Routine Act(float waitTimePercent);
  Routine TakeASeat(float waitTimePercent);
  Routine Waiting();
  Routine Leave();
  Routine MoveToTarget(Vec2 target);
  Routine TakeDish(int foodId, int value, Vec2 from);

  void ShowOrders();
  void ShowPatience();
  void GiveHeart();
  void ReportUnserved();
  void ArrangeBoard();
  float PatienceShare() const { return remainTime / waitTime; }

  CustomerAnimationController& animationController;
  Node& puddingEffect;
  SeatController* currentSeat = nullptr;
  Vec2 exitTarget{};
  float speed = 2;
  float waitTime = 15;
  float remainTime = 0;
  std::vector<int> foodOrders;
  std::vector<Product*> activeProducts;
  bool isWaiting = false;
  bool isLeaving = false;
  bool isUnderPuddingEffect = false;
  bool canUseIceCream = true;
};

}  // namespace dravola
