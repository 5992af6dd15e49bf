/*
 * Shows a share of time as a filling dial with a turning hand. SetFillAmount picks the face and
 * ShowClock swaps pictures and motion only when that face changes, so calling it every frame does
 * not restart the animation.
 */
#include "game/kitchen/machines/machine_clock_controller.h"

#include <array>

namespace dravola {
namespace {

constexpr float kWarningFrom = 0.75f;
constexpr float kPopInSeconds = 0.5f;
constexpr float kRingSeconds = 0.22f;
// Indexed by the value of Face, so the order must match that enum.
constexpr std::array kFaceNames{"", "work", "wait", "warning"};

}  // namespace

MachineClockController::MachineClockController(std::string name)
    : Node(std::move(name)),
      dial(Add<Image>()),
      fill(Add<Image>()),
      hand(Add<Image>("clock/hand")),
      emblem(Add<Image>()) {
  fill.fillMode = Image::FillMode::Radial;
  SetActive(false);
}

void MachineClockController::SetFillAmount(float fillAmount, bool isDazozod) {
  // Cooking keeps the work face even at 0.9, whereas waiting food at 0.9 gets the warning; exactly
  // 0.75 still counts as waiting.
  const Face face = isDazozod ? Face::Work : fillAmount > kWarningFrom ? Face::Warning : Face::Wait;
  if (face != currentActiveClock) ShowClock(face);
  fill.fillAmount = fillAmount;
  hand.rotation = 360 * fillAmount;
}

void MachineClockController::ShowClock(Face face) {
  if (std::exchange(currentActiveClock, face) == face) return;
  StopTweens();
  SetActive(face != Face::None);
  if (face == Face::None) return;

  const std::string picture = std::string("clock/") + kFaceNames[static_cast<int>(face)];
  dial.SetPicture(picture + "_dial");
  fill.SetPicture(picture + "_fill");
  emblem.SetPicture(picture + "_emblem");
  rotation = 0;
  if (face == Face::Warning) {
    // The pop-in may have been stopped halfway, which would leave the clock too small.
    SetScale(1);
    Animate(kRingSeconds, ease::Wave, [this](float t) { rotation = 10 * t; }).Loop();
  } else {
    SetScale(0);
    ScaleTo(1, kPopInSeconds, ease::OutQuint);
  }
}

}  // namespace dravola
