// The hand that points at the next useful station when the player has not touched the screen for a while.
#pragma once

#include "engine/scene/node.h"

namespace dravola {

class Kitchen;

// Null when there is nothing useful to tap.
Node* MostUsefulStation(const Kitchen& kitchen);

class IdleHand : public Node {
 public:
  static constexpr float kIdleSeconds = 5;

  explicit IdleHand(const Kitchen& kitchen);

  // Shows the hand if there is something to point at, and answers whether there is.
  bool CanEnableInstructionHand();

 private:
  void Update() override;

  const Kitchen& kitchen;
  Node& hand;
  // Empty until the player's first touch.
  std::optional<float> timeShowHand;
};

}  // namespace dravola
