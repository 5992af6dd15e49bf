// The player's one pointer (mouse or finger), the back key and typed text. The host posts events as they come;
// the stage delivers them at the start of the next frame.
#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/singleton.h"
#include "engine/scene/node.h"

namespace dravola {

struct InputEvent {
  enum class Kind { Press, Move, Release, Cancel, Wheel, Back, Text, Erase };

  Kind kind;
  Vec2 point{};  // on the canvas
  float notches = 0;
  std::string text{};
};

// Something that a tap would reach now, with the part of its tap area that shows.
struct Target {
  Node* node;
  Rect area;
};

class Input : public Singleton<Input> {
 public:
  explicit Input(Node& root) : root(root) {}

  void Post(InputEvent event) { queue.push_back(std::move(event)); }

  // The topmost node whose tap area holds the point, or null.
  Node* HitTest(Vec2 point) const;
  std::vector<Target> Targets() const;

  // Ends the press or drag in progress without a tap: something has come over what it began on.
  void LetGo() { Release(std::nullopt); }

  // Any press, wherever it lands.
  Signal<Vec2> pressed;
  Signal<> back;
  Signal<const std::string&> typed;
  Signal<> erased;

 private:
  friend class Stage;

  void Deliver();
  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release(std::optional<Vec2> point);

  Node& root;
  std::vector<InputEvent> queue;
  Handle<Node> held;
  Handle<Node> dragged;
  Vec2 lastPoint{};
};

}  // namespace dravola
