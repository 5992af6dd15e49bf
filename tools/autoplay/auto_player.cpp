/*
 * Turns the planner's choices into presses and releases, paced like a person's. Act runs once a
 * frame: it moves the finger, lets the attention watch, and when a thought is due either answers
 * what covers the kitchen or cooks. Its own frame counter is the clock for the pauses, so they
 * hold whatever the game's time does. Workplace gathers what is known of the open kitchen and is
 * replaced when another one opens.
 */
#include "autoplay/auto_player.h"

#include "autoplay/planner.h"
#include "driver/driver.h"
#include "engine/scene/stage.h"
#include "game/kitchen/kitchen.h"
#include "game/level/game_controller.h"

namespace dravola {
namespace {

using Outcome = AutoPlayer::Outcome;

// With nothing to do it thinks again, and looks for a hint or a panel, only every few frames. That keeps it cheap.
constexpr int kThoughtFrames = 3;
constexpr int kOverlayCheckFrames = 12;
// Among the customers, where only something that covers the whole screen takes a tap.
constexpr Vec2 kOpenAir{0, -200};
constexpr double kLoadingSeconds = 10;
// A tutorial that has shown no hint for this long is waiting for the player to cook.
constexpr float kTutorialPatience = 12;
constexpr int kLastMinuteSeconds = 8;

struct Ending {
  std::string_view button;
  Outcome outcome;
};
// Matched against the end of a button's path. The leading slash matters: without it "win/continue"
// would also fit "event_win/continue".
constexpr std::array<Ending, 4> kEndings{{{"/win/continue", Outcome::Won},
                                          {"/event_win/continue", Outcome::Won},
                                          {"/lose/menu", Outcome::Lost},
                                          {"/event_lose/menu", Outcome::Lost}}};
// The first rescue is a gift that cannot be refused; the offer to use it can.
constexpr std::array<std::string_view, 5> kWaysOn{"/hint/target", "/rescue_gift/claim", "/pause_panel/continue",
                                                  "/close", "/skip"};

// Rounds up, so that a pause is not cut short: 30.4 frames become 31. The small subtraction keeps
// a rounding error from adding a frame, as when an exact 30 comes out as 30.0001.
int FramesOf(float seconds) { return static_cast<int>(std::ceil(seconds / Driver::kFrameSeconds - 1e-3f)); }

// The answer points into `targets`, so it lasts no longer than that list.
const Target* TargetNamed(const std::vector<Target>& targets, std::string_view ending) {
  const auto found =
      std::ranges::find_if(targets, [ending](const Target& t) { return t.node->Path().ends_with(ending); });
  return found == targets.end() ? nullptr : &*found;
}

}  // namespace

// The map and the attention hold plain pointers to the kitchen's stations. They are made and
// discarded together with the handle that tells whether the kitchen is still there.
struct AutoPlayer::Workplace {
  Workplace(Kitchen& kitchen, int noticeFrames)
      : kitchen(kitchen),
        isTutorial(kitchen.File().IsTutorial()),
        level(FindOnStage<GameController>()),
        map(kitchen),
        attention(kitchen, noticeFrames) {}

  // True for the last 8 seconds of a level limited by time. A level with another kind of limit, or
  // without a controller, has no last minute.
  bool IsLastMinute() const {
    return level && CurrentLevel().LimitType() == LimitKind::Seconds &&
           level->Score().RemainingLimit() <= kLastMinuteSeconds;
  }

  Handle<Kitchen> kitchen;
  bool isTutorial;
  Handle<GameController> level;
  KitchenMap map;
  Attention attention;
};

AutoPlayer::AutoPlayer(Driver& driver, const PlayerSkill& skill)
    : driver(driver),
      skill(skill),
      tapFrames(FramesOf(1 / skill.tapsPerSecond)),
      noticeFrames(FramesOf(skill.noticeSeconds)) {}

AutoPlayer::~AutoPlayer() = default;

Outcome AutoPlayer::PlayLevel(double mostSeconds) {
  if (!driver.WaitUntil([this] { return FindKitchen(); }, kLoadingSeconds)) throw DriverError("no level is running");
  outcome = Outcome::Unfinished;
  // The clock runs on from one level to the next, so the end is reckoned from now. Acting comes
  // before the step, so that a tap is posted ahead of the frame it belongs to.
  for (const double end = Seconds() + mostSeconds; Seconds() < end; driver.Step()) {
    Act();
    if (outcome != Outcome::Unfinished) break;
  }
  return outcome;
}

double AutoPlayer::Seconds() const { return static_cast<double>(frame) * Driver::kFrameSeconds; }

void AutoPlayer::Act() {
  ++frame;
  // Comes before the early returns, or a finger would stay down while the kitchen is gone or no
  // thought is due.
  MoveFinger();
  if (!FindKitchen()) return;
  // Needed in frames without a thought too, since the attention measures time by these calls.
  workplace->attention.Watch();
  if (frame < nextThought) return;
  nextThought = frame + kThoughtFrames;
  if (frame >= nextOverlayCheck && AnswerOverlay()) return;

  // While a tutorial leads, cooking waits for its hints. It starts once the level counts as
  // playing, or when the last tap is 12 seconds old.
  const bool isBeingTaught =
      workplace->isTutorial && !LevelTally::Instance().isPlaying && frame - lastTapFrame < FramesOf(kTutorialPatience);
  if (skill.cooks && !isBeingTaught) Cook();
}

bool AutoPlayer::FindKitchen() {
  if (workplace && workplace->kitchen) return true;
  auto* kitchen = FindOnStage<Kitchen>();
  workplace = kitchen ? std::make_unique<Workplace>(*kitchen, noticeFrames) : nullptr;
  return kitchen != nullptr;
}

bool AutoPlayer::AnswerOverlay() {
  const Input& input = Input::Instance();
  // Nothing takes a tap in the open air, so the kitchen is uncovered. The next look is put off,
  // and a button seen earlier no longer counts.
  if (input.HitTest(kOpenAir) == nullptr) {
    buttonSeenAt.reset();
    nextOverlayCheck = frame + kOverlayCheckFrames;
    return false;
  }

  // Only the thought is put off here. The overlay check stays due, so the kitchen is not touched
  // before a look finds it uncovered.
  nextThought = frame + kOverlayCheckFrames;
  const std::vector<Target> targets = input.Targets();
  for (const Ending& ending : kEndings) {
    if (TargetNamed(targets, ending.button) != nullptr) outcome = ending.outcome;
  }
  if (outcome != Outcome::Unfinished) return true;

  // The order is the preference: a hint is followed before a panel is closed. The wait starts with
  // the first button found, and after the tap it starts anew for the next one.
  for (const std::string_view way : kWaysOn) {
    const Target* button = TargetNamed(targets, way);
    if (button == nullptr) continue;
    if (!buttonSeenAt) buttonSeenAt = frame;
    if (frame - *buttonSeenAt < noticeFrames) return true;
    Tap(button->area.Centre());
    break;
  }
  buttonSeenAt.reset();
  return true;
}

void AutoPlayer::Cook() {
  if (workplace->level && workplace->level->IsEndGame()) return;
  const auto choice = Planner(workplace->map, workplace->attention, skill, workplace->IsLastMinute()).Choose();
  if (!choice) return;
  const Vec2 point = choice->station->WorldTapArea().Centre();
  // Something else under the finger means that the station is covered. The tap is dropped and the
  // overlay check made due for the next thought.
  if (Input::Instance().HitTest(point) == choice->station) {
    Tap(point, choice->doubleWithin);
  } else {
    nextOverlayCheck = frame;
  }
}

void AutoPlayer::Tap(Vec2 point, float doubleWithin) {
  Input::Instance().Post({InputEvent::Kind::Press, point});
  heldAt = point;
  ++taps;
  lastTapFrame = frame;
  nextThought = frame + tapFrames;
  if (doubleWithin > 0) {
    constexpr int kSpareFrames = 2;
    // The second tap comes at the usual pace, or two frames inside the window if that is sooner.
    // With 20 frames between taps and a window of 18 it follows after 16. The next thought waits
    // 40 frames all the same, so a double tap is no faster on the whole than two single ones.
    secondTap = Press{frame + std::min(tapFrames, FramesOf(doubleWithin) - kSpareFrames), point};
    nextThought += tapFrames;
  }
}

void AutoPlayer::MoveFinger() {
  // A press is let go at the next call, and emptying `heldAt` makes sure of one release for it.
  if (const auto point = std::exchange(heldAt, {})) Input::Instance().Post({InputEvent::Kind::Release, *point});
  if (!secondTap || frame < secondTap->frame) return;
  // Tap would set the next thought from this second press: pressed at 100 and 116, it would be 136
  // instead of the planned 140.
  const std::int64_t restUntil = nextThought;
  Tap(std::exchange(secondTap, {})->point);
  nextThought = restUntil;
}

}  // namespace dravola
