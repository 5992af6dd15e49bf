// A card that floats up on the menu for each quest that has moved on since it was last shown.
#pragma once

#include "game/ui/motion.h"

namespace dravola {

class Quest;

class QuestFloatUpNotification : public Node {
 private:
  void Start() override { Run(ShowProgress()); }
  Routine ShowProgress();
  Routine ShowCard(const Quest& quest);
};

}  // namespace dravola
