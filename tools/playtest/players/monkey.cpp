/*
 * Plays in rounds of random acts, each followed by a random pause, and ends each round by proving
 * that the game still answers. Act draws one habit by weight, and the habits work through Hands,
 * which throws as soon as a command leaves the game in a broken state. The tap counts steer Choose
 * towards controls seldom tapped. WayBack is shared by the proof and by GetOn, and both make it
 * forget before they start with it.
 */
#include "playtest/players/monkey.h"

#include <fmt/format.h>

#include "engine/core/assets.h"
#include "engine/scene/stage.h"
#include "game/foundation/tool_helper.h"
#include "platform/device_clock.h"

namespace dravola {
namespace {

constexpr int kDay = DateTime::kSecondsPerDay;
constexpr double kLongestLevelSeconds = 900;
// In a kitchen, the goal's banner holds the back key for a while.
constexpr double kBannerSeconds = 5;

// Values that stand more than once in these lists are there to be drawn more often.
constexpr std::array kPauses{0.0, 0.0, 0.05, 0.1, 0.2, 0.3, 0.3, 0.5, 0.5, 0.8, 1.2, 2.5};
constexpr std::array kClockJumps{30, 600, 1800, 7200, kDay / 2, kDay, kDay, 3 * kDay, 7 * kDay, 31 * kDay, 400 * kDay};
constexpr std::array kSkills{"skilled", "skilled", "casual", "idle"};
constexpr std::array kWords{"a", "COOK2026", "chef@example.com", "crème brûlée 寿司", "{0} %s \\ \"/../", "-1"};
// From the menu into a level.
constexpr std::array kWaysToWork{"hint/target", "levels/play", "levels_tab", "event_preview/play"};

// Makes numbered siblings share one count: "map/restaurant_3" and "map/restaurant_4" both become
// "map/restaurant_", so a long row of them does not look new at each number.
std::string WithoutFigures(std::string name) {
  std::erase_if(name, [](char letter) { return letter >= '0' && letter <= '9'; });
  return name;
}

}  // namespace

// `seconds` is a reading of the driver's clock to stop at, not a length counted from this call.
// When time runs out within a round, the proof still follows, so play may end somewhat later.
void Monkey::Play(double seconds) {
  while (hands.Seconds() < seconds) {
    for (int actions = chance.Range(20, 120); actions > 0 && hands.Seconds() < seconds; --actions) {
      Act();
      Pause();
    }
    ProveNotStuck();
  }
}

void Monkey::Act() {
  struct Habit {
    int weight;
    void (Monkey::*act)();
  };
  static constexpr Habit kHabits[]{
      {480, &Monkey::TapControl}, {120, &Monkey::TapInHaste},  {60, &Monkey::TapAnywhere}, {60, &Monkey::Drag},
      {80, &Monkey::Back},        {60, &Monkey::GetOn},        {15, &Monkey::Dawdle},      {10, &Monkey::Type},
      {20, &Monkey::LoseFocus},   {8, &Monkey::SwitchNetwork}, {15, &Monkey::JumpClock},   {5, &Monkey::JumpToHoliday},
      {5, &Monkey::Restart},
  };
  int total = 0;
  for (const Habit& habit : kHabits) total += habit.weight;
  // The draw walks down the table, taking off each weight until it falls below zero. A draw of 500
  // leaves 20 after TapControl's 480, and TapInHaste's 120 takes it below zero, so that one acts.
  // A new habit needs only a row, since the total is summed here.
  int draw = chance.Range(0, total);
  for (const Habit& habit : kHabits) {
    if ((draw -= habit.weight) < 0) return (this->*habit.act)();
  }
}

void Monkey::Pause() {
  if (const double seconds = chance.Pick(kPauses); seconds > 0) hands.Wait(seconds);
}

void Monkey::ProveNotStuck() {
  wayBack.Forget();
  // Answers may itself have tapped or waited, so `screen` is out of date by now and Try gets a new
  // look. The loop has no limit of its own: it ends when a screen answers or something throws.
  for (Screen screen = hands.Look(); !Answers(screen); screen = hands.Look()) wayBack.Try(hands.Look());
}

bool Monkey::Answers(const Screen& screen) {
  // A tutorial that holds the back key can only be left by playing it through. Reaching an end
  // panel returns false, so that the caller goes on from there; no ending in 900 seconds is a
  // Fault.
  if (screen.IsTutorial() && screen.IsBareKitchen() && !screen.canBack) {
    if (hands.Cook("skilled", kLongestLevelSeconds) != Hands::Ending::None) return false;
    throw Fault(Fault::Kind::Stuck, "no end to " + hands.Look().Describe());
  }
  // `screen` still says that the back key is held, so the next line returns false even if the
  // banner has gone. The caller's next look finds out.
  if (screen.IsBareKitchen() && !screen.canBack) hands.Wait(kBannerSeconds);
  if (!screen.canBack || screen.isFrozen) return false;

  // In a running kitchen the proof is that the back key opens a panel.
  if (screen.IsBareKitchen()) {
    hands.Do("back");
    return hands.Look().hasOpenPanel;
  }
  const std::vector<int> restaurants = screen.Numbered("restaurant_");
  if (!screen.IsBareMap()) return false;
  // On a bare map with no restaurant to tap, the map itself is proof enough. Otherwise the lowest
  // numbered restaurant must open a panel within half a second.
  if (restaurants.empty()) return true;
  hands.Tap(*screen.Find(fmt::format("restaurant_{}", restaurants.front())));
  hands.Wait(0.5);
  return hands.Look().hasOpenPanel;
}

// The less often tapped of two.
const Control& Monkey::Choose(const Screen& screen) {
  // The result refers into `screen.controls`, which must not be empty and must outlive it. Both
  // picks may be the same control, and a tie goes to the first.
  const Control& one = chance.Pick(screen.controls);
  const Control& other = chance.Pick(screen.controls);
  const auto count = [this](const Control& control) {
    const auto found = taps.find(WithoutFigures(control.name));
    return found == taps.end() ? 0 : found->second;
  };
  const Control& chosen = count(one) <= count(other) ? one : other;
  ++taps[WithoutFigures(chosen.name)];
  return chosen;
}

void Monkey::TapControl() {
  const Screen screen = hands.Look();
  if (!screen.controls.empty()) hands.Tap(Choose(screen));
}

// The later taps go where a control was before the first.
void Monkey::TapInHaste() {
  const Screen screen = hands.Look();
  if (screen.controls.empty()) return;
  const Control& first = Choose(screen);
  hands.Tap(first);
  for (int more = chance.Range(1, 3); more > 0; --more) {
    // `screen` is not looked at again, and TapAt goes by position, so these taps work even when
    // the control has gone or something else lies there.
    if (OneIn(2)) hands.Wait(chance.Between(0.02f, 0.3f));
    OneIn(5) ? Back() : hands.TapAt((OneIn(2) ? first : chance.Pick(screen.controls)).area.Centre());
  }
}

void Monkey::TapAnywhere() { hands.TapAt(AnyPoint()); }

void Monkey::Drag() {
  const Vec2 from = AnyPoint();
  hands.Drag(from, AnyPoint());
}

void Monkey::Back() { hands.Do("back"); }

// A step towards the end of a level, which chance alone would seldom reach.
void Monkey::GetOn() {
  const Screen screen = hands.Look();
  if (screen.IsBareKitchen()) {
    const char* skill = chance.Pick(kSkills);
    // Half the time the cooking stops within 40 seconds, which leaves the level under way for the
    // other habits.
    hands.Cook(skill, OneIn(2) ? chance.Range(1, 40) : 240);
    return;
  }
  // The order of kWaysToWork decides: the first name found on the screen is tapped and the rest
  // are left.
  for (const char* name : kWaysToWork) {
    if (const Control* control = screen.Find(name)) return hands.Tap(*control);
  }
  wayBack.Forget();
  wayBack.Try(screen);
}

// Long enough for an advert to run out, or for a level to be lost.
void Monkey::Dawdle() { hands.Wait(hands.Look().IsBareKitchen() ? chance.Range(5, 90) : chance.Range(3, 8)); }

void Monkey::Type() { hands.Do(fmt::format("type {}", chance.Pick(kWords))); }

void Monkey::LoseFocus() {
  hands.Do("focus off");
  // A clock moved here changes while the game is out of focus, so the game meets the new time on
  // its return.
  if (OneIn(3)) JumpClock();
  hands.Do("focus on");
}

void Monkey::SwitchNetwork() { hands.Do(OneIn(4) ? "network off" : "network on"); }

void Monkey::JumpClock() {
  const int seconds = chance.Pick(kClockJumps);
  hands.Do(fmt::format("clock {}", OneIn(4) ? -seconds : seconds));
}

// Into a holiday, or to the last moments before it begins or ends.
void Monkey::JumpToHoliday() {
  const Field file = Assets::Instance().ReadData("text/event_data.json");
  const Field christmas = Assets::Instance().ReadData("text/christmas_ui_noel.json")["christmas_ui"];
  std::vector<Field> dates{christmas["day_start"], christmas["day_start"], christmas["day_end"]};
  for (const auto& [name, holiday] : file.Members()) dates.push_back(holiday[OneIn(3) ? "timeEnd" : "timeStart"]);

  const DeviceClock& clock = DeviceClock::Instance();
  const DateTime midnight = ToolHelper::ToDateTime(chance.Pick(dates).As<std::string>());
  // The dates are in local time, so the offset is added to UTC before subtracting. At 18:00 on the
  // eve, midnight is 21600 seconds off, and a draw of 20 seconds before it gives "clock 21580". A
  // date already past gives a negative jump.
  const double seconds = midnight.SecondsSince(clock.UtcNow().AddHours(clock.UtcOffsetHours()));
  hands.Do(fmt::format("clock {:.0f}", seconds + (OneIn(2) ? -chance.Range(1, 30) : chance.Range(0, 3 * kDay))));
  if (OneIn(2)) Restart();
}

void Monkey::Restart() { hands.Do(OneIn(2) ? "restart" : "kill"); }

Vec2 Monkey::AnyPoint() {
  const Rect visible = VisibleArea();
  return {chance.Between(visible.min.x, visible.max.x), chance.Between(visible.min.y, visible.max.y)};
}

}  // namespace dravola
