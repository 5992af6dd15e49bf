// The game without a window, moving only when told, in frames of 1/60 s. Scripts, the automatic player and the
// tests all play through it, and its taps pass through the same hit-testing as a finger's.
#pragma once

#include <functional>
#include <memory>

#include "app/options.h"
#include "engine/scene/input.h"
#include "platform/date_time.h"

namespace dravola {

class Game;

struct DriverOptions : Options {
  DateTime utc = *DateTime::FromIso("2026-03-02T10:00:00");
  double utcOffsetHours = 0;
  // Files, by path, that are seen in place of the shipped assets or beside them.
  std::map<std::string, std::string> extraAssets{};
};

// A command that cannot be carried out, such as a tap on something that is not there.
class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Driver {
 public:
  static constexpr float kFrameSeconds = 1.f / 60;

  struct ShownText {
    std::string text;
    bool overflow;
  };

  explicit Driver(DriverOptions options);
  ~Driver();

  Game& App() const;
  // Closes the game and starts it again on the same data folder and clock. A killed game is told nothing, and
  // nothing of it runs again: the next start has only what it had written.
  enum class Exit { Quit, Kill };
  void Restart(Exit exit = Exit::Quit);

  void Step();
  void Wait(double seconds);
  // Of all the frames so far, over restarts too.
  double Seconds() const { return static_cast<double>(frames) / 60; }
  // Answers false when the condition has not come true within `seconds`.
  bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);

  // A press in one frame and a release in the next.
  void TapAt(Vec2 canvasPoint);
  // Taps the one target whose path ends with `name`, at a "/"; throws DriverError for none or several.
  void Tap(std::string_view name);
  bool CanTap(std::string_view name) const { return TargetsNamed(name).size() == 1; }
  void Drag(Vec2 canvasFrom, Vec2 canvasTo);
  void Back();
  void Type(std::string text);

  void SetFocus(bool hasFocus);
  void SetNetwork(bool isOnline);
  void JumpClock(double seconds);

  std::string Scene() const;
  std::vector<std::string> TargetNames() const;
  std::vector<ShownText> Texts() const;
  void Shot(const std::string& pngPath);

  // What the game has played and opened, oldest first. Only the latest few hundred sounds are kept.
  const std::vector<std::string>& Sounds() const;
  const std::string& Tune() const;
  const std::vector<std::string>& OpenedLinks() const;

 private:
  struct Parts;

  void Launch();
  std::vector<Target> TargetsNamed(std::string_view name) const;

  DriverOptions options;
  std::unique_ptr<Parts> parts;
  std::int64_t frames = 0;
};

}  // namespace dravola
