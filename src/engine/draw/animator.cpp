/*
 * Finds a state by name, takes its opening pose and animates the rest; an unknown name is reported
 * and leaves the current state as it was.
 */
#include "engine/draw/animator.h"

#include "engine/core/assets.h"

namespace dravola {

void Animator::Play(std::string_view state) {
  const auto found = std::ranges::find(states, state, &AnimatorState::name);
  if (found == states.end()) return Assets::Instance().ReportMissing("animator state", state);
  // Points into the state table rather than at the caller's text, which may not last.
  current = found->name;
  found->pose(*this, 0);
  Animate(found->seconds, ease::Linear, [this, pose = found->pose](float t) { pose(*this, t); })
      .Paced(pace)
      .Key("state");
}

}  // namespace dravola
