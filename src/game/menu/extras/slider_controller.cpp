/*
 * Turns a Slider into a yes-or-no switch. Taps and ended drags go through SetSlideValue, and the
 * `changed` signal repaints the handle and the word.
 */
#include "game/menu/extras/slider_controller.h"

#include "game/foundation/audio_controller.h"
#include "game/ui/theme.h"

namespace dravola {

SliderController::SliderController(std::string name)
    : Slider(std::move(name), {170, 100}),
      handle(Knob().Add<Image>("", Vec2(96))),
      statusText(Add<Label>(Text(), theme::kCaption, Vec2{130, 50})) {
  Add<Image>("ui/pill", Vec2{240, 72}).SetDepth(-1);
  handle.AddAt<Image>({0, -4}, "ui/knob", Vec2(46));
  changed.Connect(*this, [this](float) { OnValueChanged(); });
  // Called by hand once, to give the handle and the word their first look.
  OnValueChanged();
}

void SliderController::SetSlideValue(int value) {
  SetValue(static_cast<float>(value));
  changed.Raise(Value());
}

void SliderController::OnTap() {
  PlaySfx("click");
  SetSlideValue(IsOn() ? 0 : 1);
}

void SliderController::OnValueChanged() {
  handle.SetPicture((IsOn() ? theme::kGo : theme::kStop).roundFace);
  statusText.SetText(IsOn() ? Tr("yes") : Tr("no"));
  // The word sits on the side that the handle leaves free: left for yes, right for no.
  statusText.position.x = IsOn() ? -38 : 38;
}

}  // namespace dravola
