// Answers the level catalogue's question whether a kitchen can serve a dish of some size yet, so that a remote level
// whose customers could order nothing is turned down.
#pragma once

#include <map>

#include "game/dining/dining_data.h"
#include "game/foundation/catalogue/level_id.h"

namespace dravola {

class DishSizes {
 public:
  // A restaurant that is not in the catalogue, or has no kitchen, is given the benefit of the doubt.
  bool operator()(LevelId reached, int size);

 private:
  // The catalogue asks about every wave of every level, so each kitchen is read once.
  std::map<std::string, std::vector<FoodBase>> dishesByScene;
};

}  // namespace dravola
