// Resumes the routines and steps the tweens of all nodes, in the order they were started.
#pragma once

#include <list>
#include <map>
#include <string_view>
#include <utility>

#include "engine/core/lifetime.h"
#include "engine/core/singleton.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"

namespace dravola {

class Scheduler : public Singleton<Scheduler> {
 public:
  // Runs the routine up to its first wait.
  void Start(const Trackable& owner, Routine routine, std::string key);
  Tween& Start(const Trackable& owner, Tween tween);

  // With an empty key these stop all of the owner's. A routine that stops itself ends at its next wait.
  void StopRoutines(const Trackable& owner, std::string_view key = {});
  void StopTweens(const Trackable& owner, std::string_view key = {});

  void Advance();
  // Frees what has ended. Only between frames: a stopped routine may still be on the call stack until then.
  void Sweep();

  // The keys under which a tween is running or has not been freed yet, each with its owner.
  std::size_t KeyedTweens() const { return keyed.size(); }

 private:
  struct Job {
    const Trackable* owner;
    std::weak_ptr<void> life;
    bool ended = false;

    bool IsLive() const { return !ended && !life.expired(); }
  };
  struct RunningRoutine : Job {
    Routine routine;
    std::string key;
    Bookmark bookmark{};
  };
  struct RunningTween : Job {
    Tween tween;
    std::int64_t startFrame;
    bool isNew = true;
    // The key it is found by in `keyed`, once it has taken its earlier namesake's place.
    std::string indexedKey{};
  };
  using Tweens = std::list<RunningTween>;
  using TweenKey = std::pair<const Trackable*, std::string>;

  static void Resume(RunningRoutine& running);
  void ReplaceEarlierTween(Tweens::iterator newcomer);
  void Forget(Tweens::iterator ended);

  std::list<RunningRoutine> routines;
  Tweens tweens;
  // The latest tween of each owner and key, so that a newcomer finds the one it replaces without a search.
  std::map<TweenKey, Tweens::iterator> keyed;
};

}  // namespace dravola
