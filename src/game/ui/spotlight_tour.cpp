#include "game/ui/spotlight_tour.h"

#include "engine/draw/image.h"
#include "game/foundation/ui_controller.h"
#include "game/ui/theme.h"

namespace dravola {
namespace {

// Frame times are floats, so sixty of them may fall just short of a second.
constexpr double kRounding = 1e-5;

}  // namespace

SpotlightTour::SpotlightTour(std::vector<Step> steps, std::function<void()> onDone)
    : steps(std::move(steps)), onDone(std::move(onDone)) {
  SetDepth(theme::kHintDepth);
}

void SpotlightTour::OnDisable() {
  StopTime(false);
  Hold(false);
}

Routine SpotlightTour::Lead() {
  for (const Step& step : steps) co_await ShowStep(step);
  // The screen is free before what comes next opens, so that it may take the back key in its turn.
  Hold(false);
  Destroy();
  onDone();
}

// Should a pop-up come over the control, the spotlight goes; once the pop-up has gone, it comes again.
Routine SpotlightTour::ShowStep(const Step& step) {
  isAnswered = false;
  for (double delay = step.delay; !isAnswered; delay = 0) {
    co_await WaitFor(step, delay);
    auto& spotlight = Add<Spotlight>(step.aim, step.sentence, step.takes, [this] { isAnswered = true; });
    spotlight.lost.Connect(*this, [this] { End(); });
    StopTime(step.stopsTime);
    while (!isAnswered && !IsCovered(step)) co_await NextFrame();
    StopTime(false);
    spotlight.Destroy();
  }
}

Routine SpotlightTour::WaitFor(const Step& step, double seconds) {
  const double due = Time::Now(Pace::Real) + seconds;
  while (true) {
    const bool isCovered = IsCovered(step);
    Hold(!isCovered);
    if (!isCovered && Time::Now(Pace::Real) >= due - kRounding) co_return;
    co_await NextFrame();
  }
}

bool SpotlightTour::IsCovered(const Step& step) const {
  const Node* control = step.aim.control ? step.aim.control->Get() : nullptr;
  return control != nullptr && Spotlight::IsUnderPopup(*control);
}

void SpotlightTour::Hold(bool holds) {
  if (holds == (veil != nullptr) || !UIController::Exists()) return;
  if (holds) {
    veil = &Add<Veil>();
    couldBack = UIController::Instance().CanBack();
    UIController::Instance().SetCanBack(false);
    return;
  }
  std::exchange(veil, nullptr)->Destroy();
  if (couldBack) UIController::Instance().SetCanBack(true);
}

void SpotlightTour::StopTime(bool stops) {
  if (stops != std::exchange(hasStoppedTime, stops)) Time::SetScale(stops ? 0 : 1);
}

// At once, so that whatever comes next may take the back key in its turn.
void SpotlightTour::End() {
  SetActive(false);
  Destroy();
}

}  // namespace dravola
