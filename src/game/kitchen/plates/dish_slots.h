// A few places side by side, each for one portion of the same dish: the skewers on a tray, the glasses at a cask.
#pragma once

#include "engine/scene/node.h"

namespace dravola {

class Food;

class DishSlots {
 public:
  void AddSlot(Node& place) { slots.push_back({&place}); }

  int Count() const;
  bool HasRoom() const { return Count() < std::ssize(slots); }
  std::vector<Node*> EmptyPlaces() const;
  // The first portion, or null.
  const Food* First() const;

  // Fills every empty slot; false when there was none.
  bool Fill(int dishId);
  // Taps each portion in turn, until one leaves for a customer or the bin.
  bool Click();
  void DisposeFirst();

 private:
  struct Slot {
    Node* place;
    Food* dish = nullptr;
  };

  std::vector<Slot> slots;
};

}  // namespace dravola
