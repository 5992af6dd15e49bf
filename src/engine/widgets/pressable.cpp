#include "engine/widgets/pressable.h"

namespace dravola {

Pressable::Pressable(std::string name, Vec2 size, std::function<void()> action)
    : Node(std::move(name)), action(std::move(action)), face(Add()) {
  tapArea = Rect::Centred(size);
}

void Pressable::SetInteractable(bool value) {
  interactable = value;
  face.grey = !value;
}

void Pressable::OnPress(Vec2 /*canvasPoint*/) {
  if (interactable && !isNotScale) face.SetScale(0.9f);
}

void Pressable::OnRelease() { face.SetScale(1); }

void Pressable::OnTap() {
  // Called on a copy, since the action may give the button another.
  if (const auto act = action; act && interactable) act();
}

}  // namespace dravola
