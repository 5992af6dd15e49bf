// What every button does, with no look of its own: it sinks under the finger and acts when it is let go.
#pragma once

#include "engine/scene/node.h"

namespace dravola {

class Pressable : public Node {
 public:
  Pressable(std::string name, Vec2 size, std::function<void()> action);

  // Its pictures go here. The face shrinks while pressed, and the tap area stays as it is.
  Node& Face() const { return face; }

  // A button that is not interactable is grey and takes taps without acting.
  void SetInteractable(bool value);
  bool IsInteractable() const { return interactable; }

  bool IsTarget() const override { return interactable; }
  void OnPress(Vec2 canvasPoint) override;
  void OnRelease() override;
  void OnTap() override;

  std::function<void()> action;
  bool isNotScale = false;

 private:
  Node& face;
  bool interactable = true;
};

}  // namespace dravola
