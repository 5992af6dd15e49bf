// Gives one stage its numbers by playing it. It measures how fast the two players can serve in this kitchen, sends
// customers at a pace that suits the difficulty, and sets the goal by what they then achieve.
#pragma once

#include "balance/test_kitchen.h"
#include "levelmaker/bill_of_fare.h"
#include "levelmaker/outline.h"

namespace dravola {

class StageTuner {
 public:
  // Seeds from here on are for tuning. Measure the balance on lower ones.
  static constexpr std::uint64_t kFirstSeed = 1000;

  // For the stage of `level` that is next in `career`.
  StageTuner(TestKitchen& kitchen, const ShippedRestaurant& restaurant, const Career& career,
             const LevelOutline& outline, LevelData& level);

  void Tune();

 private:
  using Plays = std::vector<PlayResult>;

  // With the seats always full.
  double DishesPerSecond(const Contestant& player);
  void SendCustomers(double dishesPerSecond, double patience);
  void SetWave(int customers, double orderSize, int interval, int patience);
  // Eases the stage until the skilled player is safe in every play, and answers those plays.
  Plays FindFairPace(double dishesPerSecond);
  bool IsSafe(const PlayResult& play) const;
  double WantedGoal();
  // As near to `wanted` as leaves the skilled player a safe margin.
  void SetGoal(const Plays& skilled, double wanted);
  PlayResult Play(const Contestant& player);

  TestKitchen& kitchen;
  const Career& career;
  const LevelOutline& outline;
  LevelData& level;
  const int stage;
  const StageOutline& plan;
  const BillOfFare fare;
  std::uint64_t nextSeed = kFirstSeed;
};

}  // namespace dravola
