// The title screen: Dravola's street, snowed in at Christmas, and the Play button that loads the player's game.
#pragma once

#include "engine/scene/node.h"

namespace dravola {

class LoginController : public Node {
 public:
  LoginController();

  // Only the first press counts.
  void OnBtnPlayClick();
  // Asks for the player's consent where that is due, and takes it as given elsewhere.
  Routine ShowGDPRPanel();

 private:
  void Start() override;
  void AddStreet(bool isChristmas);

  bool isClicked = false;
};

}  // namespace dravola
