// The harvest's card on the win and lose panels. It is made before the level is counted, and then acts the change out.
#pragma once

#include "engine/draw/image.h"
#include "game/events/harvest/harvest_run.h"

namespace dravola {

class ProgressBar;

class HarvestBlock : public Image {
 public:
  enum class Result { Won, Lost };

  // Adds nothing unless a run is going.
  static void AddTo(Node& panel, Vec2 place, Result result);
  explicit HarvestBlock(Result result);

 private:
  void OnEnable() override { Run(result == Result::Won ? FillToNextTarget() : SpillLife()); }
  Routine FillToNextTarget();
  Routine SpillLife();
  Routine MoveBarTo(int done);

  Result result;
  harvest::Stretch before;
  int livesBefore;
  Image& skeWater;
  ProgressBar& prgImg;
};

}  // namespace dravola
