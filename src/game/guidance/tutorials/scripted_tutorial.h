// Walks the player through the prepared orders of a tutorial scene. Each step lets the game run for a moment, freezes
// it under a spotlight, and at the player's tap does what a tap on that station would. After the last step the level
// driver takes over, and the tutorial removes itself. Nothing is saved: a scene teaches each time it is loaded.
#pragma once

#include "engine/core/field.h"
#include "game/guidance/tutorials/step_panel.h"

namespace dravola {

class ScriptedTutorial : public Node {
 public:
  // Throws DataError, naming the file and the field, for an unknown tutorial or a role that is wrongly cast.
  explicit ScriptedTutorial(const Kitchen& kitchen);

 private:
  struct Step {
    const TutorialStep& script;
    StepPanel panel;
    float workTime;  // of the machine that it waits for
  };

  void Start() override { Run(Lead(0)); }

  Routine Lead(std::size_t index);
  float DelayOf(const Step& step) const;
  void OnStepTapped(std::size_t index);
  void Lock(Station& station);
  void HandOver();

  std::vector<Step> steps;
  Spotlight* shown = nullptr;
  // When the player last started a machine, in game time.
  double startTime = 0;
  // With the tap areas that they get back at the end.
  std::vector<std::pair<Station*, std::optional<Rect>>> locked;
};

}  // namespace dravola
