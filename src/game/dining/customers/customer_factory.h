// Brings the customers in, wave by wave, to the seats that are free; hands each finished dish to the one who needs it
// most; and passes boosters on to all who are present.
#pragma once

#include <optional>

#include "engine/core/singleton.h"
#include "game/dining/customers/customer_controller.h"
#include "game/dining/dining_data.h"
#include "game/dining/pool.h"

namespace dravola {

class CustomerFactory : public Node, public Singleton<CustomerFactory> {
 public:
  // The seats and their boards are added to `boards`.
  CustomerFactory(const DiningData& data, Node& boards);

  // Waves. Starting one ends the one that is running.

  void SpawnWave() { StartLoop(std::nullopt); }
  void SpawnAdditionWave(int numberOfCustomer) { StartLoop(numberOfCustomer); }
  // Ends the wave and sends everybody away.
  void StopSpawn();
  // True while a wave has customers left to send.
  bool IsWorking() const { return isWorking; }

  // Brings in one customer with these orders, outside any wave. The seat must be free.
  CustomerController& PlaceCustomer(const TutorialCustomer& customer);
  // The tutorial customers marked as late.
  void CallLateCustomers();

  // Dishes

  // Whether a waiting customer has ordered it.
  bool CheckFood(int foodId) const;
  // Gives it to the least patient of those who have. The caller disposes of the dish.
  void ServeFood(const Food& food);

  // Those present: walking in, waiting or walking out.
  const std::vector<CustomerController*>& ActiveCustomers() const { return activeCustomers; }
  // Null when nobody waits.
  CustomerController* GetCustomerHasShortestWaitime();
  std::size_t FreeSeatCount() const { return freeSeats.size(); }

  void OnPuddingActive();
  void OnPuddingDeactive();

  // For the customers.
  void ReleaseSeat(SeatController& seat) { freeSeats.push_back(&seat); }
  void DisposeCustomer(CustomerController& customer);
  void SendMessageOnCondition3Violate(Vec2 customerPosstion);

  // `speed` is in world units a second.
  static float CalculateCustomerMoveTime(Vec2 spawnPos, Vec2 targetPos, float speed);

 private:
  void Start() override;

  void StartLoop(std::optional<int> limitCustomers);
  void StopLoop();
  std::vector<std::vector<int>> BuildOrders() const;
  Routine SpawnLoop(std::vector<std::vector<int>> orders);
  Routine SendCustomer(std::vector<int> productIds);
  // Someone on foot, coming in or going out, is still near it.
  bool IsDoorBusy(Vec2 door) const;
  CustomerController& SpawnCustomer(CustomerController::Visit visit);
  int ChooseLook();
  void SortByPatience();

  bool isTut;
  std::vector<TutorialCustomer> tutorialCustomers;
  std::vector<int> customerIds;
  std::vector<SeatController*> seats;
  std::vector<SeatController*> freeSeats;
  // Picked for a customer who has not come in yet.
  SeatController* reservedSeat = nullptr;
  std::vector<CustomerController*> activeCustomers;
  Pool<CustomerController> customersPool{*this};
  bool isWorking = false;
  bool isViolate = false;
  bool isPuddingActive = false;
  bool hasShowOffSkin = false;
};

}  // namespace dravola
