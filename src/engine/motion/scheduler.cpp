/*
 * Keeps routines and tweens in two lists and moves them on in Advance: due routines first, then
 * the replacement of tweens that share an owner and key, then the tween steps. Stopping or
 * finishing only sets a flag. Sweep frees the entries later, so a routine that stops itself keeps
 * its frame while it runs.
 */
#include "engine/motion/scheduler.h"

namespace dravola {

void Scheduler::Start(const Trackable& owner, Routine routine, std::string key) {
  if (!key.empty()) StopRoutines(owner, key);
  const Job job{&owner, owner.Life()};
  routines.push_back({job, std::move(routine), std::move(key)});
  RunningRoutine& running = routines.back();
  // Done after push_back, because the promise keeps the bookmark's address and a list never moves
  // its elements.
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
  // A routine started by another one joins the end of this list and is visited too, but its wait
  // is not due until a later frame.
  for (RunningRoutine& running : routines) {
    if (running.IsLive() && running.bookmark.IsDue()) Resume(running);
  }
  for (auto running = tweens.begin(); running != tweens.end(); ++running) {
    if (std::exchange(running->isNew, false)) ReplaceEarlierTween(running);
  }
  for (RunningTween& running : tweens) {
    // A tween started in frame 7 takes its first step in frame 8 at the earliest.
    if (running.IsLive() && running.startFrame < Time::Frame() && !running.tween.Advance()) running.ended = true;
  }
}

void Scheduler::Sweep() {
  routines.remove_if([](const Job& job) { return !job.IsLive(); });
  for (auto running = tweens.begin(); running != tweens.end();) {
    if (running->IsLive()) {
      ++running;
    } else {
      // The index entry goes first, as erasing the tween invalidates the iterator it holds.
      Forget(running);
      running = tweens.erase(running);
    }
  }
}

void Scheduler::Resume(RunningRoutine& running) {
  running.bookmark.resumeAt.resume();
  // Flagged before the rethrow, so a failed routine is not resumed again.
  if (running.routine.IsDone() || running.bookmark.failure) running.ended = true;
  if (running.bookmark.failure) std::rethrow_exception(running.bookmark.failure);
}

// A tween gets its key after it has been started, so the replacement waits until here. Newcomers come in the order
// they were started, and each ends the one before it, so the index holds the only earlier one that may still run.
void Scheduler::ReplaceEarlierTween(Tweens::iterator newcomer) {
  const std::string& key = newcomer->tween.KeyName();
  if (key.empty()) return;
  newcomer->indexedKey = key;
  const auto [entry, isFirst] = keyed.try_emplace({newcomer->owner, key}, newcomer);
  if (isFirst) return;
  entry->second->ended = true;
  entry->second = newcomer;
}

void Scheduler::Forget(Tweens::iterator ended) {
  if (ended->indexedKey.empty()) return;
  const auto entry = keyed.find({ended->owner, ended->indexedKey});
  // The key may already belong to a newcomer, whose entry must stay.
  if (entry != keyed.end() && entry->second == ended) keyed.erase(entry);
}

}  // namespace dravola
