/*
 * Pins down the order in which the engine does its work in a frame: node callbacks, routines,
 * tweens, signals and scene changes. A stage is stepped by hand at sixty frames a second, and the
 * things under test write words into a shared trace. Take hands over the trace and empties it, so
 * each check sees only what happened since the last. Much of what is checked is the moment of an
 * effect: at once in the call, or only in the next step.
 */
#include <gtest/gtest.h>

#include "engine/motion/scheduler.h"
#include "engine/scene/stage.h"

namespace dravola {
namespace {

using Trace = std::vector<std::string>;

// Writes down its own callbacks. It keeps a reference, so the trace has to outlive the node.
struct Probe : Node {
  explicit Probe(Trace& trace) : trace(trace) {}

  void OnEnable() override { trace.push_back("enable"); }
  void OnDisable() override { trace.push_back("disable"); }
  void Start() override { trace.push_back("start"); }
  void Update() override { trace.push_back("update"); }
  void OnDestroy() override { trace.push_back("destroy"); }

  Trace& trace;
};

// The texts and the wait are taken by value because the routine outlives the call; references to
// temporaries would dangle after the first wait. The trace is a reference and must live as long as
// the routine.
Routine Say(Trace& trace, std::string first, Wait wait, std::string second) {
  trace.push_back(first);
  co_await wait;
  trace.push_back(second);
}

class FrameTest : public testing::Test {
 protected:
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) stage.Step(1.f / 60);
  }
  Trace Take() { return std::exchange(trace, {}); }

  // Declared before the stage, so it is destroyed after it and nodes that go down with the stage
  // can still write to it.
  Trace trace;
  Stage stage{1};
  Node& node = stage.Services().Add("node");
};

TEST_F(FrameTest, ANodeLivesInOrder) {
  const Handle<Probe> probe = node.Add<Probe>(trace);
  EXPECT_EQ(Take(), Trace{"enable"});
  Run(1);
  // Enabling happened inside Add, while Start waits for the first frame and comes before the first
  // update.
  EXPECT_EQ(Take(), (Trace{"start", "update"}));

  node.SetActive(false);
  Run(1);
  EXPECT_EQ(FindOnStage<Probe>(), nullptr);
  node.SetActive(true);
  Run(1);
  // Enabled a second time, the node does not start again.
  EXPECT_EQ(Take(), (Trace{"disable", "enable", "update"}));

  node.Destroy();
  // Destroy takes effect in the next step, and until then the handle still holds.
  EXPECT_TRUE(probe);
  Run(1);
  EXPECT_FALSE(probe);
  EXPECT_EQ(Take(), (Trace{"disable", "destroy"}));
}

TEST_F(FrameTest, AnInactiveNodeStartsOnlyOnceItIsActive) {
  node.SetActive(false);
  node.Add<Probe>(trace);
  Run(2);
  EXPECT_EQ(Take(), Trace{});
  node.SetActive(true);
  Run(1);
  EXPECT_EQ(Take(), (Trace{"enable", "start", "update"}));
}

Routine Nested(Trace& trace) {
  co_await Say(trace, "a", Seconds(1), "b");
  co_await Say(trace, "c", NextFrame(), "d");
}

TEST_F(FrameTest, ARoutineRunsAtOnceAndWaitsForOthers) {
  node.Run(Nested(trace));
  EXPECT_EQ(Take(), Trace{"a"});
  // 59 frames fall just short of the second; the 60th ends the wait, and the outer routine goes on
  // to "c" in that same frame.
  Run(59);
  EXPECT_EQ(Take(), Trace{});
  Run(1);
  EXPECT_EQ(Take(), (Trace{"b", "c"}));
  Run(1);
  EXPECT_EQ(Take(), Trace{"d"});
}

TEST_F(FrameTest, OnlyRealTimePassesInAFrozenGame) {
  Time::SetScale(0);
  node.Run(Say(trace, "", Seconds(0.1), "scaled wait"));
  node.Run(Say(trace, "", RealSeconds(0.1), "real wait"));
  node.After(0.1f, [this] { trace.push_back("scaled call"); });
  node.After(0.1f, [this] { trace.push_back("real call"); }).Real();
  // Say writes its first text at once, so this drops the two empty strings.
  Take();
  Run(30);
  EXPECT_EQ(Take(), (Trace{"real wait", "real call"}));

  Time::SetScale(1);
  // A step of 60 seconds is cut to the longest frame, which is still enough for the 0.1 second
  // waits. The clock shows just that one frame, so the frozen ones added nothing.
  stage.Step(60);
  EXPECT_EQ(Take(), (Trace{"scaled wait", "scaled call"}));
  EXPECT_FLOAT_EQ(Time::Now(), Time::kLongestFrame);
}

Routine EndItself(Trace& trace, std::function<void()> end) {
  co_await NextFrame();
  end();
  co_await Say(trace, "up to the next wait", NextFrame(), "too far");
}

TEST_F(FrameTest, ARoutineEndsWithItsNodeAlsoFromInside) {
  Node& child = node.Add();
  // The parent goes off and on again within the callback, which ends the child's routine for good.
  // The code already running still reaches its next wait, but is never resumed after it.
  child.Run(EndItself(trace, [this] {
    node.SetActive(false);
    node.SetActive(true);
  }));
  Run(3);
  child.Run(EndItself(trace, [this] { node.Destroy(); }));
  Run(3);
  EXPECT_EQ(trace, Trace(2, "up to the next wait"));
}

Routine Throw() {
  co_await NextFrame();
  throw std::runtime_error("thrown");
}

Routine CallThrow(Trace& trace) {
  co_await Throw();
  trace.push_back("went on");
}

TEST_F(FrameTest, AFailureInARoutineIsNotSwallowed) {
  node.Run(CallThrow(trace));
  // The exception passes through the waiting routine and out of the step, and later frames do not
  // resume either routine.
  EXPECT_THROW(Run(1), std::runtime_error);
  Run(2);
  EXPECT_EQ(trace, Trace{});
}

TEST_F(FrameTest, AKeyReplacesTheEarlierTweenOrRoutine) {
  node.MoveTo({600, 0}, 1, ease::Linear).Key("move").Then([this] { trace.push_back("first"); });
  node.Run(Say(trace, "", Seconds(1), "first"), "talk");
  Run(30);
  EXPECT_NEAR(node.position.x, 300, 0.01);

  // Takes over from x 300, halfway along. The replaced tween never calls its Then, nor does the
  // replaced routine finish, so "first" must not turn up.
  node.MoveTo({0, 50}, 0.25f).Key("move").Then([this] { trace.push_back("arrived"); });
  node.Run(Say(trace, "", Seconds(1), "second"), "talk");
  Take();
  Run(90);
  EXPECT_EQ(node.position, Vec2(0, 50));
  EXPECT_EQ(trace, (Trace{"arrived", "second"}));
}

// Two of one key started in one frame leave the later; a key of another node, or another key, is left alone.
TEST_F(FrameTest, AKeyedTweenReplacesOnlyItsNodesNamesakeAndIsForgottenOnceItEnds) {
  // Counts are compared with this starting value, so keyed tweens from elsewhere do not matter.
  const std::size_t keys = Scheduler::Instance().KeyedTweens();
  Node& other = node.Add();
  const auto fade = [this](Node& owner, const char* key, const char* name, float seconds) {
    owner.Animate(seconds, ease::Linear, {}).Key(key).Then([this, name] { trace.push_back(name); });
  };
  fade(node, "fade", "first", 0.5f);
  fade(node, "fade", "second", 0.5f);
  fade(node, "glow", "other key", 0.5f);
  fade(other, "fade", "other node", 0.5f);
  Run(1);
  // Four were started, but "second" took the place of "first" under the same node and key.
  EXPECT_EQ(Scheduler::Instance().KeyedTweens(), keys + 3);

  fade(node, "fade", "third", 1);
  // 41 frames in all see the half-second tweens through, while "third" is at 40 of its 60.
  Run(40);
  EXPECT_EQ(Take(), (Trace{"other key", "other node"}));
  EXPECT_EQ(Scheduler::Instance().KeyedTweens(), keys + 1);
  Run(30);
  EXPECT_EQ(Take(), Trace{"third"});
  EXPECT_EQ(Scheduler::Instance().KeyedTweens(), keys);

  fade(other, "fade", "never", 1);
  Run(1);
  other.Destroy();
  Run(1);
  EXPECT_EQ(Scheduler::Instance().KeyedTweens(), keys);
  fade(node, "fade", "again", 0.1f);
  Run(10);
  EXPECT_EQ(Take(), Trace{"again"});
}

TEST_F(FrameTest, ConnectionsAndCallbacksEndWithTheirOwner) {
  Signal<int> signal;
  // The amounts 1, 10, 100 and 1000 differ in their digits, so a wrong sum tells which call got
  // through.
  int heard = 0;
  signal.Connect(node, [&heard](int value) { heard += value; });
  auto callback = node.Guard([&heard] { heard += 100; });
  node.After(1, [&heard] { heard += 1000; });
  signal.Raise(1);

  node.Destroy();
  // Long enough for the one-second call to have come due.
  Run(90);
  signal.Raise(10);
  callback();
  EXPECT_EQ(heard, 1);
}

TEST_F(FrameTest, ScenesChangeAtTheEndOfTheFrameAndServicesStay) {
  Scenes& scenes = Scenes::Instance();
  scenes.Register("First", [this](Node& root) { root.Add<Probe>(trace); });
  scenes.Register("Second", [this](Node&) { trace.push_back("second built"); });
  scenes.Register("Overlay", [](Node&) {});
  // An unknown name is refused at the call, not when the frame ends.
  EXPECT_THROW(scenes.Load("Nowhere"), std::out_of_range);

  const SceneOperation loading = scenes.Load("First");
  scenes.Load("Overlay", LoadMode::Additive);
  EXPECT_FALSE(loading.IsDone());
  Run(1);
  EXPECT_TRUE(loading.IsDone());
  // The overlay was asked for later, but an additive load does not take over as the active scene.
  EXPECT_EQ(ActiveScene().name, "First");
  EXPECT_EQ(Take(), (Trace{"enable", "start"}));

  scenes.Load("Second");
  Run(1);
  // The old scene still gets its update in the frame of the change, and is taken down before the
  // new one is built. The overlay goes with it.
  EXPECT_EQ(Take(), (Trace{"update", "disable", "destroy", "second built"}));
  EXPECT_EQ(scenes.Loaded("Overlay"), nullptr);
  EXPECT_EQ(FindOnStage<Node>("node"), &node);
}

TEST_F(FrameTest, ANewParentKeepsThePlaceOnTheCanvas) {
  Node& turned = node.AddAt({100, 0});
  turned.rotation = 90;
  turned.SetScale(2);
  Node& child = turned.AddAt({10, 0});
  // The child's 10 is doubled by the scale and turned by 90 degrees to (0, 20), then added to the
  // parent's (100, 0).
  EXPECT_LT(Distance(child.WorldPosition(), {100, 20}), 0.001f);
  child.SetParent(node);
  EXPECT_LT(Distance(child.position, {100, 20}), 0.001f);
}

}  // namespace
}  // namespace dravola
