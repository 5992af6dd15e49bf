// Dresses the character it is added to for Christmas, while the calendar says so: the chef's rig takes her holiday
// skin, and an image takes `noelSprite`.
#pragma once

#include "engine/scene/node.h"

namespace dravola {

class NpcCalendarController : public Node {
 public:
  explicit NpcCalendarController(std::string noelSprite = {}) : noelSprite(std::move(noelSprite)) {}

 private:
  void OnEnable() override;

  std::string noelSprite;
};

}  // namespace dravola
