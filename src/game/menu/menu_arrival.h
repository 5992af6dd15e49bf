// What the menu does before it is the player's: it collects the level just won, helps after one that was lost, or
// welcomes a player who has just come in.
#pragma once

#include "engine/scene/node.h"
#include "game/foundation/catalogue/level_id.h"

namespace dravola {

class MainMenuController;
struct LevelData;

class MenuArrival : public Node {
 public:
  explicit MenuArrival(MainMenuController& menu) : menu(menu) {}

 private:
  void Start() override { Run(Arrive()); }
  void OnDestroy() override;

  Routine Arrive();
  // Answers whether it paid the win.
  bool Collect(const LevelData& won);
  void FlyWinnings(int chapter, int gold, int xp) const;
  void CarryOnAfter(LevelId won, bool isResumed);
  void ArriveWithoutWin();

  MainMenuController& menu;
  bool hasCollected = false;
};

}  // namespace dravola
