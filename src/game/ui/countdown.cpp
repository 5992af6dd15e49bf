/*
 * Shows the time left on a pill with a clock, and tells its owner when it runs out. Tick asks
 * secondsLeft afresh in each round, so the display follows its source and does not count by
 * itself.
 */
#include "game/ui/countdown.h"

#include <fmt/core.h>

#include "engine/draw/image.h"
#include "game/ui/theme.h"

namespace dravola {
namespace countdown {

Text Clock(int seconds) { return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60); }
Text Minutes(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }
Text Spelled(int seconds) { return fmt::format("{}h {}m {}", seconds / 3600, seconds / 60 % 60, seconds % 60); }

// The lower unit is cut, not rounded: 86399 seconds give 23h 59m, and 86400 give 01d 00h.
Text TwoUnits(int seconds) {
  if (seconds >= 86400) return fmt::format("{:02}d {:02}h", seconds / 86400, seconds / 3600 % 24);
  if (seconds >= 3600) return fmt::format("{:02}h {:02}m", seconds / 3600, seconds / 60 % 60);
  return fmt::format("{:02}m {:02}s", seconds / 60, seconds % 60);
}

}  // namespace countdown

Countdown::Countdown(std::function<double()> secondsLeft, Text (*format)(int), Vec2 size)
    : secondsLeft(std::move(secondsLeft)), format(format) {
  Add<Image>("ui/pill", size);
  AddAt<Image>({(size.y * 0.6f - size.x) / 2, -2}, "icons/clock", Vec2(size.y * 1.15f));
  label = &AddAt<Label>({size.y * 0.3f, 0}, Text(), theme::kCaption.Sized(size.y * 0.56f),
                        Vec2{size.x - size.y * 1.2f, size.y * 0.6f});
}

Routine Countdown::Tick() {
  constexpr double kLongest = 1e9;
  for (bool wasRunning = true;;) {
    // The limit keeps the cast to int within range, and a negative rest shows as zero.
    const double left = std::clamp(secondsLeft(), 0.0, kLongest);
    label->SetText(format(static_cast<int>(left)));
    // Not inside the call that made it: its owner has yet to connect.
    co_await NextFrame();
    // wasRunning starts true, so a countdown that begins at zero also raises the signal. With 0.5
    // left the text reads zero already, but the signal waits for a later round.
    if (std::exchange(wasRunning, left > 0) && left <= 0) ended.Raise();
    co_await RealSeconds(0.98);
  }
}

}  // namespace dravola
