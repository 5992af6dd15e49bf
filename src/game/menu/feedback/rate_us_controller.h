// Asks how the player likes the game: the happiest go to the store page, the others to the feedback pop-up. A remote
// switch chooses between asking for stars and asking a plain question.
#pragma once

#include "game/ui/popup.h"

namespace dravola {

class Rig;

class RateUsController : public Popup {
 public:
  static bool HasRated();
  // Without `forceSpawn`, a player who has given five stars is left alone.
  static void Spawn(bool forceSpawn);

  RateUsController();

 private:
  void AskForStars();
  void AskPlainly();

  void OnClickStar(int star);
  void OnClickContinue();
  void OnClickOpenStore();
  void ShowFeedBack();

  Rig& chef;
  std::vector<Image*> stars;
  Node* continueBtn = nullptr;
  int currentStar = 0;
};

}  // namespace dravola
