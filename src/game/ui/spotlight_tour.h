// A run of spotlights for the offers and events of the menu. It shows its steps one after another, holding the screen
// and the back key meanwhile, and then removes itself. Should a step's control go, it ends there, without `onDone`.
//
// It never lies over a pop-up: while one is open over the control of the step that is due, its spotlight is away and
// the screen and the back key are the pop-up's; the step shows once the pop-up has gone. A pop-up that holds the
// control, such as the panel the control is on, is no hindrance.
#pragma once

#include <vector>

#include "game/ui/spotlight.h"

namespace dravola {

class SpotlightTour : public Node {
 public:
  struct Step {
    Spotlight::Aim aim;
    Text sentence;
    Spotlight::Takes takes = Spotlight::Takes::TapAnywhere;
    // In real seconds, before the step shows, during which nothing can be tapped.
    float delay = 0;
    // The game's time stands still while its spotlight shows.
    bool stopsTime = false;
  };

  SpotlightTour(std::vector<Step> steps, std::function<void()> onDone);

 private:
  void OnEnable() override { Run(Lead()); }
  void OnDisable() override;

  Routine Lead();
  Routine ShowStep(const Step& step);
  // Waits out `seconds`, and then any pop-up that is open over the step's control, holding the screen only while none
  // is.
  Routine WaitFor(const Step& step, double seconds);
  bool IsCovered(const Step& step) const;
  // Takes the screen and the back key, or gives them back as they were.
  void Hold(bool holds);
  void StopTime(bool stops);
  void End();

  std::vector<Step> steps;
  std::function<void()> onDone;
  Node* veil = nullptr;
  bool couldBack = false;
  bool hasStoppedTime = false;
  bool isAnswered = false;
};

}  // namespace dravola
