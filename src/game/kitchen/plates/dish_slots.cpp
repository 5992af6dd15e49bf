/*
 * Tracks which places hold a portion by a null or set dish pointer. Fill sets the pointers, while
 * Click and DisposeFirst clear one at a time, so a freed place is filled again by the next Fill.
 */
#include "game/kitchen/plates/dish_slots.h"

#include "game/dining/food/food_factory.h"

namespace dravola {

int DishSlots::Count() const { return static_cast<int>(std::ranges::count_if(slots, &Slot::dish)); }

std::vector<Node*> DishSlots::EmptyPlaces() const {
  std::vector<Node*> places;
  for (const Slot& slot : slots) {
    if (slot.dish == nullptr) places.push_back(slot.place);
  }
  return places;
}

const Food* DishSlots::First() const {
  const auto first = std::ranges::find_if(slots, &Slot::dish);
  return first == slots.end() ? nullptr : first->dish;
}

bool DishSlots::Fill(int dishId) {
  const int before = Count();
  for (Slot& slot : slots) {
    if (slot.dish != nullptr) continue;
    slot.dish = FoodFactory::Instance().SpawnFoodById(dishId, *slot.place);
    if (slot.dish != nullptr) slot.dish->PlayAppear();
  }
  // Comparing counts means that a spawn which returns null is not taken for success: with two of
  // three full and nothing spawned, 2 > 2 is false.
  return Count() > before;
}

bool DishSlots::Click() {
  for (Slot& slot : slots) {
    if (slot.dish == nullptr || !slot.dish->OnClick()) continue;
    // The portion has left, so the slot must forget it before it can be counted or tapped again.
    slot.dish = nullptr;
    return true;
  }
  return false;
}

void DishSlots::DisposeFirst() {
  const auto first = std::ranges::find_if(slots, &Slot::dish);
  if (first != slots.end()) std::exchange(first->dish, nullptr)->DisposeFood();
}

}  // namespace dravola
