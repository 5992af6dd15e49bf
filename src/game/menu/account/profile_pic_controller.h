// The player's framed picture: the one from the social login, fetched when it is not here yet, or else the game's own.
#pragma once

#include "engine/draw/image.h"

namespace dravola {

class ProfilePicController : public Node {
 public:
  explicit ProfilePicController(float size);

  void LoadProfilePicture();

 private:
  void Start() override;
  void Update() override;

  Image& profilePic;
};

}  // namespace dravola
