#include "engine/motion/scheduler.h"

namespace dravola {

void Scheduler::Start(const Trackable& owner, Routine routine, std::string key) {
  if (!key.empty()) StopRoutines(owner, key);
  const Job job{&owner, owner.Life()};
  routines.push_back({job, std::move(routine), std::move(key)});
  RunningRoutine& running = routines.back();
  running.routine.KeepPlaceIn(running.bookmark);
  Resume(running);
}

Tween& Scheduler::Start(const Trackable& owner, Tween tween) {
  const Job job{&owner, owner.Life()};
  tweens.push_back({job, std::move(tween), Time::Frame()});
  return tweens.back().tween;
}

void Scheduler::StopRoutines(const Trackable& owner, std::string_view key) {
  for (RunningRoutine& running : routines) {
    if (running.owner == &owner && (key.empty() || running.key == key)) running.ended = true;
  }
}

void Scheduler::StopTweens(const Trackable& owner, std::string_view key) {
  for (RunningTween& running : tweens) {
    if (running.owner == &owner && (key.empty() || running.tween.KeyName() == key)) running.ended = true;
  }
}

void Scheduler::Advance() {
  for (RunningRoutine& running : routines) {
    if (running.IsLive() && running.bookmark.IsDue()) Resume(running);
  }
  for (RunningTween& running : tweens) {
    if (std::exchange(running.isNew, false)) ReplaceEarlierTween(running);
  }
  for (RunningTween& running : tweens) {
    if (running.IsLive() && running.startFrame < Time::Frame() && !running.tween.Advance()) running.ended = true;
  }
}

void Scheduler::Sweep() {
  routines.remove_if([](const Job& job) { return !job.IsLive(); });
  tweens.remove_if([](const Job& job) { return !job.IsLive(); });
}

void Scheduler::Resume(RunningRoutine& running) {
  running.bookmark.resumeAt.resume();
  if (running.routine.IsDone() || running.bookmark.failure) running.ended = true;
  if (running.bookmark.failure) std::rethrow_exception(running.bookmark.failure);
}

// A tween gets its key after it has been started, so the replacement waits until here.
void Scheduler::ReplaceEarlierTween(RunningTween& newcomer) {
  const std::string& key = newcomer.tween.KeyName();
  if (key.empty()) return;
  for (RunningTween& running : tweens) {
    if (&running == &newcomer) return;
    if (running.owner == newcomer.owner && running.tween.KeyName() == key) running.ended = true;
  }
}

}  // namespace dravola
