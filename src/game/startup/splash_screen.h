// The first scene: the logo drops in and the breakfast dances under it while the game starts up.
#pragma once

#include "engine/scene/node.h"

namespace dravola {

class SplashScreen : public Node {
 public:
  SplashScreen();

 private:
  void Start() override;
};

}  // namespace dravola
