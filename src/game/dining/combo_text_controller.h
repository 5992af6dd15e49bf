// A coin and "+ N" that float up and are gone in a second.
#pragma once

#include "engine/scene/node.h"

namespace dravola {

class ComboTextController : public Node {
 public:
  // `spawnPos` is on the canvas.
  static ComboTextController& Spawn(Vec2 spawnPos, Node& parent, int comboValue);

  explicit ComboTextController(int comboValue);
};

}  // namespace dravola
