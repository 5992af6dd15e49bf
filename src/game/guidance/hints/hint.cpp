#include "game/guidance/hints/hint.h"

#include "engine/draw/image.h"
#include "engine/scene/stage.h"
#include "engine/widgets/pressable.h"
#include "game/foundation/ui_controller.h"
#include "game/level/game_controller.h"
#include "game/ui/theme.h"

namespace dravola {
namespace {

constexpr double kDoubleTapSeconds = 0.5;
// A player who cannot tap that fast is let through after this many tries.
constexpr int kPatientTaps = 4;
// Frame times are floats, so sixty of them may fall just short of a second.
constexpr double kRounding = 1e-5;

}  // namespace

HintStep HintStep::Press(Pressable& control, Text sentence) {
  return {.aim = Spotlight::At(control), .sentence = std::move(sentence), .onTap = control.Guard([&control] {
            control.action();
          })};
}

Hint& Hint::InMenu(Node& subject, std::vector<HintStep> steps) {
  return ActiveScene().Add<Hint>(Where::Menu, subject, std::move(steps));
}

Hint& Hint::InLevel(std::vector<HintStep> steps, BackKey backKey) {
  return ActiveScene().Add<Hint>(Where::Level, ActiveScene(), std::move(steps), backKey);
}

bool Hint::IsAnyDue() {
  return std::ranges::any_of(ActiveScene().Children(), [](const auto& child) {
    return !child->IsDestroyed() && dynamic_cast<const Hint*>(child.get()) != nullptr;
  });
}

Hint::Hint(Where where, Node& subject, std::vector<HintStep> steps, BackKey backKey)
    : where(where), backKey(backKey), subject(subject), steps(std::move(steps)) {
  SetDepth(theme::kHintDepth);
}

void Hint::Update() {
  const auto* level = where == Where::Level && !isHolding ? FindOnStage<GameController>() : nullptr;
  if (!subject || !subject->IsActive() || (level != nullptr && level->IsEndGame())) Destroy();
}

Routine Hint::Lead() {
  // Not inside the call that made it: the sender of a message has yet to finish what it is doing.
  co_await NextFrame();
  if (steps.front().runUp > 0) co_await Seconds(steps.front().runUp);
  while (!MayBegin(steps.front())) co_await NextFrame();
  TakeHold();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    co_await ShowStep(i);
    // Its control has gone: the hint lets go, and does nothing in its stead.
    if (isLost) break;
    if (i + 1 == steps.size()) LetGo();
    if (steps[i].onTap) steps[i].onTap();
  }
  LetGo();
  Destroy();
}

// Whoever has frozen a level will also set it going again, which must not happen under a hint.
bool Hint::MayBegin(const HintStep& step) const {
  if (where == Where::Level && Time::Scale() == 0) return false;
  for (const Hint* other : FindAllOnStage<Hint>()) {
    if (other == this) break;
    if (!other->IsDestroyed()) return false;
  }
  return FindOnStage<Spotlight>() == nullptr && !IsCovered(step);
}

bool Hint::IsCovered(const HintStep& step) const {
  if (where != Where::Menu) return false;
  const Node* control = step.aim.control ? step.aim.control->Get() : subject.Get();
  if (control == nullptr) return false;
  return Spotlight::IsUnderPopup(*control);
}

Routine Hint::GiveWay(const HintStep& step) {
  if (!IsCovered(step)) co_return;
  GiveBack();
  while (!MayBegin(step)) co_await NextFrame();
  TakeHold();
}

Routine Hint::ShowStep(std::size_t index) {
  const HintStep& step = steps[index];
  // Frame by frame, so that a pop-up which opens meanwhile is not kept from the player's taps.
  for (const double due = Time::Now(Pace::Real) + step.delay; Time::Now(Pace::Real) < due - kRounding;) {
    co_await NextFrame();
    co_await GiveWay(step);
  }
  if (step.onShow) step.onShow();

  isAnswered = false;
  // Should a pop-up come over the control, the spotlight goes; once the pop-up has gone, it comes again as it came the
  // first time.
  while (!isAnswered && !isLost) {
    co_await GiveWay(step);
    shownAt = Time::Now(Pace::Real);
    taps = 0;
    auto& spotlight = Add<Spotlight>(step.aim, step.sentence, step.takes, [this] { isAnswered = true; });
    spotlight.acceptsTap = [this, &step] { return AcceptTap(step); };
    spotlight.lost.Connect(*this, [this] { isLost = true; });
    if (step.illustrate) step.illustrate(spotlight.Illustration());

    const auto hasClosed = [this, &step] {
      return step.closesAfter && Time::Now(Pace::Real) - shownAt >= *step.closesAfter;
    };
    while (!isAnswered && !isLost && !hasClosed() && !IsCovered(step)) co_await NextFrame();
    spotlight.Destroy();
    if (hasClosed()) break;
  }
}

bool Hint::AcceptTap(const HintStep& step) {
  const double now = Time::Now(Pace::Real);
  if (now - shownAt < step.deafSeconds) return false;
  const bool isDouble = now - std::exchange(lastTap, now) <= kDoubleTapSeconds && taps > 0;
  return ++taps >= kPatientTaps || isDouble || !step.needsDoubleTap;
}

void Hint::TakeHold() {
  isHolding = hasBegun = true;
  veil = &Add<Veil>();
  if (backKey == BackKey::Shut) {
    couldBack = UIController::Instance().CanBack();
    UIController::Instance().SetCanBack(false);
  }
  if (where == Where::Level) Time::SetScale(0);
}

void Hint::GiveBack() {
  if (!std::exchange(isHolding, false)) return;
  std::exchange(veil, nullptr)->Destroy();
  if (couldBack) UIController::Instance().SetCanBack(true);
  if (where == Where::Level) Time::SetScale(1);
}

void Hint::LetGo() {
  GiveBack();
  if (std::exchange(hasBegun, false)) ended.Raise();
}

}  // namespace dravola
