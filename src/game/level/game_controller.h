// The driver of a restaurant scene. It opens the level, runs play until the limit or the condition stops it, offers
// a rescue while there is one to offer, and ends the level.
#pragma once

#include <vector>

#include "game/level/level_score.h"

namespace dravola {

class EndGameItemPanel;
class Kitchen;
class LevelHud;
class PuddingItemController;

class GameController : public Node {
 public:
  static constexpr int kMostRescues = 3;

  // It plays the catalogue's current level. In a tutorial scene it waits for ManualStartGameLoop.
  explicit GameController(const Kitchen& kitchen);

  void ManualStartGameLoop();
  void OnClickPause();
  void OnClickCompleteLevel() { score.Complete(); }

  // The answers to a rescue offer.
  void OnClickAddSeconds(int seconds);
  void OnClickAddCustomer(int customers);
  void OnClickSecondChance();
  void OnPlayerCancelItemPanel() { waiting = false; }

  const LevelScore& Score() const { return score; }
  LevelHud& Hud() const { return hud; }
  bool IsEndGame() const { return isEndGame; }

 private:
  void OnEnable() override;
  void OnDestroy() override;

  Routine LevelLoop();
  Routine Play();
  Routine OfferRescue();
  Routine EndGame();

  bool CanSpawnNewWave() const;
  void DisplayGameLimit();
  void OnRescueAccepted(int itemId, int amount);
  bool CanPause() const;
  void Pause();

  const LevelData levelData;
  const Kitchen& kitchen;
  const bool isTut;
  LevelScore score;
  LevelHud& hud;
  PuddingItemController& pudding;
  EndGameItemPanel& itemPanel;
  Node* idleHand = nullptr;  // a tutorial scene has none

  // The rescue items taken and, from the end on, the boosters that were in force.
  std::vector<int> activeItems;
  int itemUsed = 0;
  bool waiting = false;  // for the answer to an offer
  bool isEndGame = false;
};

}  // namespace dravola
