// A tutorial step made concrete for one kitchen: where the spotlight falls, what the chef says, and what the tap does.
#pragma once

#include "game/guidance/tutorials/tutorial_script.h"
#include "game/ui/spotlight.h"

namespace dravola {

class Field;
class Kitchen;
class Station;

class StepPanel {
 public:
  // `role` is the scene file's entry for the step's role. Throws DataError unless it names a station that suits the
  // lesson.
  StepPanel(const TutorialStep& step, const Kitchen& kitchen, const Field& role);

  // The caller destroys the spotlight once it is tapped.
  Spotlight& Show(Node& parent, std::function<void()> onTap) const;
  void Act() const;

  // Null for a step that is about something else.
  Station* station = nullptr;

 private:
  // The tap will do `action` to the station.
  template <class T, class Result>
  T& Teach(T& taught, Result (T::*action)());

  Lesson lesson;
  Text sentence;
  Spotlight::Aim aim;
  std::function<void()> act;
  // The stations can be tapped between steps, so an eager player may have left this one nothing to point at.
  std::function<bool()> isOvertaken;
};

}  // namespace dravola
