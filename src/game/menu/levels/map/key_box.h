// The box at the end of a level map's step. It counts the step's keys and opens, once, when it has them all.
#pragma once

#include "game/menu/levels/map_plan.h"
#include "game/ui/button.h"

namespace dravola {

class KeyBox : public Button {
 public:
  KeyBox(int chapter, const MapPlan& plan);

  virtual void OnClickBox();
  bool IsOpening() const { return state == State::Opening; }
  // Cuts a running opening short, and still does what it leads to.
  void FinishOpening();

 protected:
  bool IsFull() const { return totalKeys >= totalLevels; }
  void ShowCount(int keys);

  const int chapter;
  const int totalKeys;
  const int totalLevels;
  Image& box;
  Image& key;

 private:
  virtual void OnLacksKeys() = 0;
  virtual void OnOpened() = 0;

  enum class State { Closed, Opening, Open };

  Label& keyCountText;
  Image* rays = nullptr;
  State state = State::Closed;
};

}  // namespace dravola
