/*
 * Resolves the scene's script into concrete steps while it is constructed, so a wrong role fails
 * at loading and not in mid-lesson. Then Lead and OnStepTapped take turns: the first waits, shows
 * a panel and stops time; the second starts time, does the station's work and launches the next
 * Lead, or HandOver after the last step. The list of steps must not change after construction,
 * because Lead holds a reference into it across its waits.
 */
#include "game/guidance/tutorials/scripted_tutorial.h"

#include "engine/scene/stage.h"
#include "game/dining/level_tally.h"
#include "game/foundation/catalogue/item_type.h"
#include "game/foundation/player/progress_store.h"
#include "game/kitchen/kitchen.h"
#include "game/kitchen/machines/machine.h"
#include "game/level/game_controller.h"
#include "game/online/analytics/app_metrica_tracking.h"
#include "game/ui/theme.h"

namespace dravola {
namespace {

constexpr float kInstantCookDelay = 0.2f;

// The role holds a station's name, or a machine's id in the catalogue.
float WorkTimeOf(const Field& role, const Kitchen& kitchen) {
  const int id = role.IsText() ? kitchen.Get<Machine>(role).Id() : role.As<int>();
  if (!kitchen.Store().CurrentRestaurant().IsMachineId(id)) role.Fail("no such machine in the catalogue");
  return kitchen.Store().GetMachineWorkTime(id);
}

}  // namespace

ScriptedTutorial::ScriptedTutorial(const Kitchen& kitchen) : Node("tutorial") {
  SetDepth(theme::kHintDepth);
  const Field& scene = kitchen.File().scene;
  const TutorialScript* script = FindTutorialScript(scene["tutorial"].As<std::string>());
  if (script == nullptr) scene["tutorial"].Fail("no such tutorial");

  const Field roles = scene["roles"];
  for (const TutorialStep& step : *script) {
    // Such a step is left out altogether, so an index into `steps` can differ from the row's place
    // in the script.
    if (step.isOptional && !roles[step.role].Exists()) continue;
    const float workTime = step.delay.machineRole.empty() ? 0 : WorkTimeOf(roles[step.delay.machineRole], kitchen);
    steps.push_back({step, StepPanel(step, kitchen, roles[step.role]), workTime});
    if (step.lock == TutorialStep::Lock::FromStart) Lock(*steps.back().panel.station);
  }
}

Routine ScriptedTutorial::Lead(std::size_t index) {
  const Step& step = steps[index];
  co_await Seconds(DelayOf(step));
  // A pause or a hint that began in this very frame comes first.
  while (Time::Scale() == 0) co_await NextFrame();

  if (step.script.onShow) step.script.onShow();
  if (step.script.event) AppMetricaTracking::Instance().LogEventTutorial(step.script.event);
  shown = &step.panel.Show(*this, [this, index] { OnStepTapped(index); });
  Time::SetScale(0);
}

// For side cooking, the time since the player started the machine counts towards the wait: with a
// work time of 10 s, 7 s gone and 0.3 s of margin, it is 3.3 s. Full cooking is not shortened by
// the booster. A step without a machine has a work time of 0 and waits just its seconds.
float ScriptedTutorial::DelayOf(const Step& step) const {
  using enum StepDelay::Kind;
  const StepDelay& delay = step.script.delay;
  if ((delay.kind == Cooking || delay.kind == SideCooking) && IsBoosterActive(ItemType::Instant_Cook)) {
    return kInstantCookDelay;
  }
  if (delay.kind == SideCooking)
    return std::abs(step.workTime - static_cast<float>(Time::Now() - startTime)) + delay.seconds;
  return step.workTime + delay.seconds;
}

void ScriptedTutorial::OnStepTapped(std::size_t index) {
  const Step& step = steps[index];
  // Has to be undone before the next Lead, which would otherwise wait for ever on a scale of 0.
  Time::SetScale(1);
  shown->Destroy();
  if (step.script.lock == TutorialStep::Lock::AfterTap) Lock(*step.panel.station);
  if (step.script.lesson == Lesson::StartMachine) startTime = Time::Now();
  step.panel.Act();
  if (step.script.onTap) step.script.onTap();

  if (index + 1 < steps.size()) {
    Run(Lead(index + 1));
  } else {
    HandOver();
  }
}

// Lock a station once only: a second entry would hold the area already emptied, and HandOver,
// going in order, would put that back last.
void ScriptedTutorial::Lock(Station& station) { locked.emplace_back(&station, std::exchange(station.tapArea, {})); }

void ScriptedTutorial::HandOver() {
  for (const auto& [station, area] : locked) station->tapArea = area;
  FindOnStage<GameController>()->ManualStartGameLoop();
  Destroy();
}

}  // namespace dravola
