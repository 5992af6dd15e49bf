// Picks a value from 0 to 1 along a horizontal track. The pictures of the track and the knob go inside it.
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace dravola {

class Slider : public Node {
 public:
  Slider(std::string name, Vec2 size) : Node(std::move(name)), knob(Add()) {
    tapArea = Rect::Centred(size);
    knob.SetDepth(1);
    SetValue(0);
  }

  Node& Knob() const { return knob; }
  float Value() const { return (knob.position.x - tapArea->min.x) / tapArea->Size().x; }
  void SetValue(float value) { knob.position.x = Lerp(tapArea->min.x, tapArea->max.x, std::clamp(value, 0.f, 1.f)); }

  bool TakesDrags() const override { return true; }
  void OnDrag(Vec2 /*canvasFrom*/, Vec2 canvasTo) override { OnPress(canvasTo); }
  void OnPress(Vec2 canvasPoint) override {
    SetValue(WorldTransform().Inverse()(canvasPoint).x / tapArea->Size().x + 0.5f);
    changed.Raise(Value());
  }

  // Raised when the player moves it.
  Signal<float> changed;

 private:
  Node& knob;
};

}  // namespace dravola
