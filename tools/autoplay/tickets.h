// The open orders, each matched to the food that will become it.
#pragma once

#include "autoplay/kitchen_map.h"

namespace dravola {

class CustomerController;

// One dish that somebody waits for. At most one of its three places is set.
struct Ticket {
  bool IsPlaced() const { return plate != nullptr || counter != nullptr || oven != nullptr; }
  // Whether the ingredient has yet to be put on.
  bool Lacks(int ingredientId) const;

  const FoodBase* dish;
  const CustomerController* customer;
  ServePlateController* plate = nullptr;
  const Counter* counter = nullptr;
  PizzaMachine* oven = nullptr;
};

// In the order of `customers`. Finished dishes are given out first, then the unfinished that are furthest along.
std::vector<Ticket> WriteTickets(const KitchenMap& map, const std::vector<const CustomerController*>& customers);

// Null for an empty plate.
const FoodBase* DishOn(const ServePlateController& plate);

}  // namespace dravola
