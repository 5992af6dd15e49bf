// One level on the map: a cake that grows richer with each star, and the key that is still to be won there.
// An event's levels have no stars, and show their key once it is won.
#pragma once

#include "game/foundation/catalogue/level_id.h"
#include "game/ui/button.h"

namespace dravola {

class LevelBtnController : public Button {
 public:
  static constexpr Vec2 kKeyPlace{84, -62};

  LevelBtnController(LevelId level, int frontier, std::function<void(LevelBtnController&)> onSelect);

  // The button's tap. A locked level refuses it.
  void OnSelectLevel();
  void OnLostFocus();

  const LevelId level;

 private:
  void AddStars(int stars, bool isWon);

  std::function<void(LevelBtnController&)> onSelect;
  bool canInteract;
  Image& focusFrame;
  Node& cake;
  Image* key = nullptr;
};

}  // namespace dravola
