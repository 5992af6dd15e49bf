// The few numbers from which a restaurant's levels are made (recipes.json, explained in docs/balance.md).
#pragma once

#include <map>
#include <vector>

#include "engine/core/field.h"

namespace dravola {

struct Recipe {
  // From the restaurant's first level to its last.
  struct Ramp {
    double first;
    double last;
  };

  // Throws DataError.
  static Recipe Parse(const Field& json);

  int restaurant;
  // Of the first stages, 0 to 1.
  Ramp difficulty;
  Ramp seconds;
  // The stars at which a level gives its key, where that is not one.
  std::map<int, int> keys;
};

}  // namespace dravola
