// Turns a wave text and a dish-share text into the orders of one wave. It fills a pool with as many dishes of each
// size as the wave asks for, in the proportions given, and deals them out at random.
#pragma once

#include <map>
#include <string_view>
#include <vector>

namespace dravola {

class OrderFactory {
 public:
  // With `isTut` the wave is shortened by the customers that the tutorial brings.
  OrderFactory(std::string_view wave, std::string_view spawnPercent, bool isTut);

  // For each customer, the ids of the dishes ordered.
  std::vector<std::vector<int>> orders;

 private:
  void FillPool(int type, int wanted, const std::map<int, int>& percents);
  int GetFoodIdByType(int type);
  bool IsThisIdAvailable(int foodId) const;

  // The copies of each dish that no order has taken yet.
  std::map<int, int> dishs;
};

}  // namespace dravola
