/*
 * Stores the new progress at once and lets the bar and its caption catch up over a tenth of a
 * second. Both public updates end in UpdateObjectiveGain, which also notices when the goal is
 * reached.
 */
#include "game/level/hud/goal_meter.h"

#include <fmt/core.h>

#include "engine/draw/particles.h"
#include "game/foundation/audio_controller.h"
#include "game/level/level_look.h"

namespace dravola {
namespace {

constexpr Vec2 kBarSize{500, 64};
// The left end of the bar; its negative, used in Celebrate, is the right end.
constexpr Vec2 kIconPlace{-kBarSize.x / 2, 0};
constexpr float kCountSeconds = 0.1f;

}  // namespace

GoalMeter::GoalMeter(const LevelData& level)
    : Node("goal"),
      objective(level.Objective()),
      objectiveProgress(Add<ProgressBar>(kBarSize)),
      objectiveIcon(AddAt<Motion>(kIconPlace, Pace::Scaled)) {
  objectiveIcon.Add<Image>(IconOf(level.ObjectiveType()), Vec2(104));
  Show(0);
}

void GoalMeter::UpdateObjectiveGain(int gain) {
  const int before = std::exchange(objectiveGain, gain);
  PlaySfx("goal_progress");
  Animate(kCountSeconds, ease::OutQuad, [this, before, gain](float t) {
    Show(Lerp(static_cast<float>(before), static_cast<float>(gain), t));
  }).Key("count");
  // Only the step across the goal celebrates. With a goal of 20, going from 18 to 21 does, and
  // from 21 to 23 does not.
  if (before < objective && gain >= objective) Celebrate();
}

void GoalMeter::ScaleObjecttiveIcon(int gain) {
  UpdateObjectiveGain(gain);
  objectiveIcon.Play("ScaleObject");
}

void GoalMeter::Show(float gain) {
  // A goal of zero would otherwise divide by zero.
  objectiveProgress.SetFill(gain / static_cast<float>(std::max(objective, 1)));
  // The cast drops the fraction, so a count at 4.5 on its way to 5 still reads 4.
  objectiveProgress.SetCaption(fmt::format("{}/{}", static_cast<int>(gain), objective));
}

// A full bar glitters for the rest of the level.
void GoalMeter::Celebrate() {
  PlaySfx("goal_reached");
  BurstSparkles(*this, -kIconPlace);
  PopIn(AddAt<Image>(-kIconPlace - Vec2{14, 6}, "icons/tick", Vec2(84)));
  Add<Particles>(
      ParticleStyle{
          .picture = "fx/sparkle", .life = 0.7f, .area = kBarSize, .speed = 20, .startScale = 0.7f, .endScale = 0.1f},
      7.f);
}

}  // namespace dravola
