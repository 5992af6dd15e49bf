// The key box of an ordinary restaurant. A key that has just been won flies into it from its level.
#pragma once

#include "game/menu/levels/map/key_box.h"

namespace dravola {

class LevelSelectorController;

class KeyBoxBtnController : public KeyBox {
 public:
  KeyBoxBtnController(LevelSelectorController& levelSelector, const MapPlan& plan);

  void OnClickBox() override;

 private:
  void Start() override { Run(Collect()); }
  void OnLacksKeys() override;
  void OnOpened() override;
  Routine Collect();
  Node& RaiseKey();

  LevelSelectorController& levelSelector;
  int newKeyLevel;
  bool isCollectingKey = true;
};

}  // namespace dravola
