// What is left of a level's limit: the seconds on a stopwatch, or the customers still to come.
#pragma once

#include "engine/draw/image.h"
#include "engine/text/label.h"
#include "game/foundation/catalogue/level_data.h"

namespace dravola {

class LimitMeter : public Node {
 public:
  explicit LimitMeter(const LevelData& level);

  // `total` includes what rescue items have added.
  void Show(int left, int total);

 private:
  void Announce(int left);

  LimitKind kind;
  int shown;
  Node& limitIcon;
  Image* dial = nullptr;
  Label& limitText;
};

}  // namespace dravola
