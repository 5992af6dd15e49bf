// The engine's root: it owns the scene tree and the clocks, and runs the frame.
#pragma once

#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/motion/scheduler.h"
#include "engine/scene/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/viewport.h"

namespace dravola {

class Stage : public Singleton<Stage> {
 public:
  explicit Stage(std::uint64_t seed);
  ~Stage();

  // One frame: the clocks; input; start steps; per-frame steps; routines; tweens; destruction; scene changes;
  // the start steps of what is new, so that nothing is drawn before it has started.
  void Step(float seconds);

  const Node& Root() const { return root; }
  // What outlives scenes. It is drawn above them.
  Node& Services() { return services; }

  // Asks the host to close the game after this frame.
  void Quit() { quitRequested = true; }
  bool IsQuitRequested() const { return quitRequested; }

  Viewport viewport;
  // Chance that decides what happens, and chance that only decides how it looks. They are apart so that a new
  // sparkle never changes a game's course.
  Random chance;
  Random flourish;

  // Raised with false when the game goes to the background and is paused there, and with true when it is back.
  Signal<bool> focusChanged;
  // Raised once, before anything is torn down.
  Signal<> quitting;

 private:
  friend class Node;

  void StartNewNodes();
  void CollectEnabled(Node& node);
  void BuryDestroyed();
  static void TakeLeave(Node& node);
  static void Expire(Node& node);

  Time time;
  Scheduler scheduler;
  std::vector<Handle<Node>> unstarted;
  std::vector<Handle<Node>> doomed;
  std::vector<Node*> updating;
  Node root;
  Node& sceneHolder;
  Node& services;
  Scenes scenes;
  Input input;
  bool quitRequested = false;
};

inline Random& Chance() { return Stage::Instance().chance; }
inline Random& Flourish() { return Stage::Instance().flourish; }
inline Node& ActiveScene() { return Scenes::Instance().Active(); }
inline Rect VisibleArea() { return Stage::Instance().viewport.Visible(); }

// The first active node of this type anywhere on the stage, or null. It walks the tree: keep the answer
// rather than asking every frame.
template <class T>
T* FindOnStage(std::string_view name = {}) {
  return Stage::Instance().Root().Find<T>(name);
}

template <class T>
std::vector<T*> FindAllOnStage() {
  return Stage::Instance().Root().FindAll<T>();
}

}  // namespace dravola
