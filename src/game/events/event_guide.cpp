#include "game/events/event_guide.h"

#include "game/ui/prize_card.h"

namespace dravola {

EventTutorial::EventTutorial(std::vector<Step> steps, std::function<void()> onDone, float delay)
    : steps(std::move(steps)), onDone(std::move(onDone)), delay(delay) {
  SetDepth(theme::kHintDepth);
}

Routine EventTutorial::Lead() {
  // Meanwhile the panel can be tapped, but the back key is not its own unless a pop-up has come over it.
  for (const double due = Time::Now(Pace::Real) + delay; Time::Now(Pace::Real) < due;) {
    Hold(!IsCovered(steps.front()));
    co_await NextFrame();
  }
  for (const Step& step : steps) co_await ShowStep(step);
  // The back key is free before what comes next opens, so that it may take the key in its turn.
  Hold(false);
  Destroy();
  onDone();
}

// Should a pop-up come over the control, the spotlight goes; once the pop-up has gone, it comes again.
Routine EventTutorial::ShowStep(const Step& step) {
  isAnswered = false;
  while (!isAnswered) {
    while (IsCovered(step)) {
      Hold(false);
      co_await NextFrame();
    }
    Hold(true);
    auto& spotlight = Add<Spotlight>(step.aim, step.sentence, step.takes, [this] { isAnswered = true; });
    spotlight.lost.Connect(*this, [this] { End(); });
    while (!isAnswered && !IsCovered(step)) co_await NextFrame();
    spotlight.Destroy();
  }
}

bool EventTutorial::IsCovered(const Step& step) const {
  const Node* control = step.aim.control ? step.aim.control->Get() : nullptr;
  return control != nullptr && Spotlight::IsUnderPopup(*control);
}

void EventTutorial::Hold(bool holds) {
  if (holds == std::exchange(isHolding, holds) || !UIController::Exists()) return;
  if (holds) {
    couldBack = UIController::Instance().CanBack();
    UIController::Instance().SetCanBack(false);
  } else if (couldBack) {
    UIController::Instance().SetCanBack(true);
  }
}

// At once, so that whatever comes next may take the back key in its turn.
void EventTutorial::End() {
  SetActive(false);
  Destroy();
}

EventRulesPanel::EventRulesPanel(const std::vector<Rule>& rules)
    : Popup("rules", UIType::ItemMessagePanel, Tr("event_rules_title"), {1320, 680}) {
  constexpr float kPitch = 400;
  for (std::size_t i = 0; i < rules.size(); ++i) {
    auto& column = Body().AddAt({RowPlace(i, rules.size(), kPitch), 0});
    column.AddAt<Image>({0, -90}, "ui/inset", Vec2{290, 250});
    Sway(column.AddAt<Image>({0, -90}, rules[i].picture, Vec2{230, 200}), 3, 2.4f);
    column.AddAt<Label>({0, 145}, rules[i].sentence, theme::kBody.Sized(34), Vec2{360, 190});
    if (i > 0) column.AddAt<Image>({-kPitch / 2, -90}, "ui/arrow", Vec2(80)).rotation = -90;
    PopIn(column, 0.12f * static_cast<float>(i));
  }
  AddButton("ok", Tr("ok"), theme::kGo, [this] { Close(); });
}

}  // namespace dravola
