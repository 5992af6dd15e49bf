#include "playtest/players/way_back.h"

#include <array>

namespace dravola {
namespace {

constexpr int kMostAttempts = 150;
constexpr double kGlanceSeconds = 0.6;

constexpr std::array kWaysOn{"hint/target", "title/play", "claim", "continue", "close", "ok", "stay", "skip", "menu"};
// These spend, or end the game.
constexpr std::array kNever{"buy",      "pay",        "refill",     "video",      "confirm",
                            "add_gold", "add_rubies", "add_energy", "swap_rubies"};

// Null stands for the back key, which with nothing open would only bring up one more panel.
std::vector<const Control*> Choices(const Screen& screen) {
  std::vector<const Control*> choices;
  for (const char* name : kWaysOn) {
    if (const Control* control = screen.Find(name)) choices.push_back(control);
  }
  if (!screen.hasOpenPanel && (screen.Has("zones") || screen.Has("hud/pause"))) return choices;
  if (screen.hasOpenPanel) choices.push_back(nullptr);
  for (const Control& control : screen.controls) {
    const auto isIt = [&control](const char* name) { return control.IsNamed(name); };
    if (std::ranges::none_of(kWaysOn, isIt) && std::ranges::none_of(kNever, isIt)) choices.push_back(&control);
  }
  return choices;
}

}  // namespace

void WayBack::Try(const Screen& screen) {
  const std::string description = screen.Describe();
  if (++attempts > kMostAttempts) throw Fault(Fault::Kind::Stuck, "no way on from " + description);

  // Every other turn passes in waiting, for what is still coming in or on its way out.
  const std::vector<const Control*> choices = Choices(screen);
  const std::size_t turn = attemptsByScreen[description]++;
  if (!choices.empty() && turn % 2 == 0) {
    const Control* control = choices[turn / 2 % choices.size()];
    control ? hands.Tap(*control) : hands.Do("back");
  }
  hands.Wait(kGlanceSeconds);
}

void WayBack::Forget() {
  attemptsByScreen.clear();
  attempts = 0;
}

}  // namespace dravola
