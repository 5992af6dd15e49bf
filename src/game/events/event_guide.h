// How an event explains itself: a run of spotlights, and a page of rules.
#pragma once

#include <vector>

#include "game/ui/popup.h"
#include "game/ui/spotlight.h"

namespace dravola {

// Shows its steps one after another, holding the back key meanwhile, and then removes itself. Should a step's control
// go, it ends there, without `onDone`.
//
// It never lies over a pop-up: while one is open over the control of the step that is due, its spotlight is away and
// the back key is the pop-up's, and the step shows once the pop-up has gone.
class EventTutorial : public Node {
 public:
  struct Step {
    Spotlight::Aim aim;
    Text sentence;
    Spotlight::Takes takes = Spotlight::Takes::TapAnywhere;
  };

  // Over a panel that has just opened, `delay` lets the player see the panel whole before the first step.
  EventTutorial(std::vector<Step> steps, std::function<void()> onDone, float delay = 0);

  // For a panel to finish opening and to be seen.
  static constexpr float kAfterPanel = 0.8f;

 private:
  void OnEnable() override { Run(Lead()); }
  void OnDisable() override { Hold(false); }

  Routine Lead();
  Routine ShowStep(const Step& step);
  bool IsCovered(const Step& step) const;
  // Takes the back key, or gives it back as it was.
  void Hold(bool holds);
  void End();

  std::vector<Step> steps;
  std::function<void()> onDone;
  float delay;
  bool isHolding = false;
  bool couldBack = false;
  bool isAnswered = false;
};

// Three pictures with a sentence under each.
class EventRulesPanel : public Popup {
 public:
  struct Rule {
    std::string_view picture;
    Text sentence;
  };

  explicit EventRulesPanel(const std::vector<Rule>& rules);
};

}  // namespace dravola
