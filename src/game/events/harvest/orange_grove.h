// Three orange trees and the can that waters them. They grow a stage with every box.
#pragma once

#include <array>

#include "engine/draw/image.h"
#include "engine/draw/rig.h"

namespace dravola {

class OrangeGrove : public Image {
 public:
  // Stage 1 is a sapling, and stage 4 hangs full of fruit.
  OrangeGrove(int stage, int lives);

  Node& Can() const { return skeWater; }
  // The can goes along the row, and the trees grow to the next stage.
  Routine Water();

 private:
  void Grow(Rig& tree);

  int stage;
  std::array<Rig*, 3> skeTree{};
  Image& skeWater;
};

}  // namespace dravola
