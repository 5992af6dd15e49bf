// Deals its cards like a shuffled pack, over and over: all come up equally often, in no pattern that a player could
// learn, and a new deal never opens with the card that closed the last.
#pragma once

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace dravola {

template <class T>
void Shuffle(std::vector<T>& items, Random& random) {
  for (int left = static_cast<int>(items.size()); left > 1; --left) {
    std::swap(items[left - 1], items[random.Range(0, left)]);
  }
}

template <class T>
class Rotation {
 public:
  // The cards are not all alike.
  Rotation(std::initializer_list<T> cards, Random& random) : cards(cards), random(random) {}

  T Next() {
    if (hand.empty()) {
      hand = cards;
      do Shuffle(hand, random);
      while (hand.back() == last);
    }
    last = hand.back();
    hand.pop_back();
    return *last;
  }

 private:
  std::vector<T> cards;
  Random& random;
  std::vector<T> hand;
  std::optional<T> last;
};

}  // namespace dravola
