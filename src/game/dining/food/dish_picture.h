// A dish as it is seen: its ingredients' pictures, each at its upgrade level, stacked on one pivot.
#pragma once

#include "game/dining/dining_data.h"
#include "game/ui/motion.h"

namespace dravola {

// Its states are "FoodAppear", a short bump, and "Idle".
class DishPicture : public Motion {
 public:
  explicit DishPicture(const FoodBase& foodBase);

 private:
  void OnDisable() override { Play("Idle"); }
};

}  // namespace dravola
