// A node whose pose is driven by named states, such as "Appear". What is to move goes inside it.
#pragma once

#include <span>

#include "engine/scene/node.h"

namespace dravola {

struct AnimatorState {
  std::string_view name;
  float seconds;
  void (*pose)(Node& node, float t);
};

class Animator : public Node {
 public:
  Animator(std::span<const AnimatorState> states, Pace pace) : states(states), pace(pace) {}

  // Takes the state's first pose at once, and stays in its last.
  void Play(std::string_view state);
  std::string_view CurrentState() const { return current; }

 private:
  std::span<const AnimatorState> states;
  Pace pace;
  std::string_view current;
};

}  // namespace dravola
