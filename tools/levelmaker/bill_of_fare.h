// What the customers of one stage like to order, and the wave and share texts that make them order it.
#pragma once

#include <string>
#include <vector>

#include "balance/shipped.h"
#include "engine/core/random.h"

namespace dravola {

struct WaveTexts {
  std::string wave;
  std::string shares;
};

class BillOfFare {
 public:
  // The stage is expected to be played by somebody who has got as far as `reached`. It may be played sooner, so its
  // dishes are only of the sizes that exist at `level`. The dishes new at `level` are in demand if `featuresNew`.
  BillOfFare(const ShippedRestaurant& restaurant, int level, int reached, bool featuresNew, std::uint64_t seed);

  // `orderSize` is the mean number of dishes, 1 to 3.
  WaveTexts Write(int customers, double orderSize) const;

 private:
  struct Item {
    int foodId;
    int size;
    double share;
  };

  // Scales the chosen items' shares to add up to `total`, and the others' to the rest.
  template <class Choose>
  void Give(double total, Choose isChosen);
  std::vector<const Item*> Draw(int dishes, Random& random) const;

  std::vector<Item> items;
  std::uint64_t seed;
};

}  // namespace dravola
