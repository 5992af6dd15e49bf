// The celebration of a full piggy bank: the pig jumps in, swallows its last rubies and flies to its button.
#pragma once

#include "engine/scene/node.h"

namespace dravola {

class FullPiggyBankPanelController : public Node {
 public:
  FullPiggyBankPanelController(Vec2 piggyIcon, std::function<void()> callback);

 private:
  void Start() override { Run(Celebrate()); }
  Routine Celebrate();

  Vec2 piggyIcon;
  std::function<void()> callback;
};

}  // namespace dravola
