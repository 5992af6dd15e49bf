// The banner that opens a level. It shows the goal, holds the back key meanwhile, and then announces the start
// of play on the bus.
#pragma once

#include "engine/scene/node.h"
#include "game/foundation/catalogue/level_data.h"

namespace dravola {

class GoalsTarget : public Node {
 public:
  // After a tutorial it comes down a moment late, so that the last step's outcome is seen.
  GoalsTarget(const LevelData& level, bool followsTutorial);

 private:
  void OnEnable() override;
  Routine Announce();
  Routine Parade();

  const LevelData& levelData;
  const float delay;
  Node& banner;
};

}  // namespace dravola
