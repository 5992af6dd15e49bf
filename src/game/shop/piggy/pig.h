// The piggy bank's figure, standing on its pivot. A window in its side shows how full it is, and each level wears
// something finer.
#pragma once

#include "engine/draw/image.h"

namespace dravola {

class Pig : public Node {
 public:
  Pig(int level, float fill);

  void SetFill(float share) { rubies.fillAmount = share; }
  void Hop(float height, float seconds);
  // Rubies rain into the slot.
  Routine Swallow(float seconds);
  // Three blows of a hammer; the last leaves two halves and a heap of rubies.
  Routine Break();

 private:
  void Shatter();

  Node& figure;
  Image& rubies;
};

}  // namespace dravola
