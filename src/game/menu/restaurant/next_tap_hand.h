// A hand that shows the next useful tap to a player who has touched nothing for a while.
#pragma once

#include "engine/draw/image.h"

namespace dravola {

class NextTapHand : public Node {
 public:
  // `nextTap` answers the control to point at, or null.
  explicit NextTapHand(std::function<Node*()> nextTap);

  // Hints switch it off while they run.
  bool canShowHand = true;

 private:
  void Update() override;
  void Rest();

  std::function<Node*()> nextTap;
  Image& hand;
  Handle<Node> target;
  float timeShowHand = 0;
};

}  // namespace dravola
