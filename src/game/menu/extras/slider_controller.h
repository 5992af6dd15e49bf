// A slider that says no on its left half and yes on its right. A drag settles at an end, and a tap flips it.
#pragma once

#include "engine/draw/image.h"
#include "engine/text/label.h"
#include "engine/widgets/slider.h"

namespace dravola {

class SliderController : public Slider {
 public:
  explicit SliderController(std::string name);

  bool IsOn() const { return Value() >= 0.5f; }
  void SetSlideValue(int value);

  void OnPress(Vec2 /*canvasPoint*/) override {}
  void OnTap() override;
  void OnDrag(Vec2 /*canvasFrom*/, Vec2 canvasTo) override { Slider::OnPress(canvasTo); }
  void OnDragEnd() override { SetSlideValue(IsOn() ? 1 : 0); }

 private:
  void OnValueChanged();

  Image& handle;
  Label& statusText;
};

}  // namespace dravola
