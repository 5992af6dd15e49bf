// The bar at the top of a level that fills towards the goal. Coins, hearts and dishes fly to its icon.
#pragma once

#include "game/foundation/catalogue/level_data.h"
#include "game/ui/motion.h"
#include "game/ui/progress_bar.h"

namespace dravola {

class GoalMeter : public Node {
 public:
  explicit GoalMeter(const LevelData& level);

  // Counts up to the new progress.
  void UpdateObjectiveGain(int gain);
  // The same, with a bounce of the icon for the prop that has reached it.
  void ScaleObjecttiveIcon(int gain);

  Node& Icon() const { return objectiveIcon; }

 private:
  void Show(float gain);
  void Celebrate();

  int objective;
  int objectiveGain = 0;
  ProgressBar& objectiveProgress;
  Motion& objectiveIcon;
};

}  // namespace dravola
