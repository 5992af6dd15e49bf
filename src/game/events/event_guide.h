// How an event explains itself: a run of spotlights, and a page of rules.
#pragma once

#include <vector>

#include "game/ui/popup.h"
#include "game/ui/spotlight.h"

namespace dravola {

// Shows its steps one after another, holding the back key meanwhile, and then removes itself. Should a step's control
// go, it ends there, without `onDone`.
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
  void OnEnable() override;
  Routine Begin(float delay);
  void OnDisable() override;
  void ShowStep(std::size_t index);
  void End();

  std::vector<Step> steps;
  std::function<void()> onDone;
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
