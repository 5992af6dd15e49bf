// How an event explains itself: a tour of spotlights, and a page of rules.
#pragma once

#include <vector>

#include "game/ui/popup.h"
#include "game/ui/spotlight_tour.h"

namespace dravola {

class EventTutorial : public SpotlightTour {
 public:
  // Over a panel that has just opened, `delay` lets the player see the panel whole before the first step.
  EventTutorial(std::vector<Step> steps, std::function<void()> onDone, float delay = 0);

  // For a panel to finish opening and to be seen.
  static constexpr float kAfterPanel = 0.8f;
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
