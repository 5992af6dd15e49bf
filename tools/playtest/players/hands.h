// How a player works the game: only by commands of dravola-drive, each written to a script before it is carried out.
// Whatever then goes wrong, a crash included, the script repeats it. The game's invariants are checked after each,
// and so is that a way out of an end panel that was tapped has been taken.
#pragma once

#include <fstream>
#include <functional>

#include "driver/driver.h"
#include "playtest/players/end_panel_watch.h"
#include "playtest/players/screen.h"

namespace dravola {

// The game is still running, but in a state that it must never reach.
class Fault : public std::runtime_error {
 public:
  enum class Kind { Stuck, Broken };

  Fault(Kind kind, const std::string& what, std::vector<std::string> broken = {})
      : std::runtime_error(what), kind(kind), broken(std::move(broken)) {}

  Kind kind;
  // Each rule that was found broken, told without the screen.
  std::vector<std::string> broken;
};

class Hands {
 public:
  enum class Ending { Won, Lost, None };

  Hands(const DriverOptions& options, const std::string& scriptPath);
  // The alarm that a hanging command would have met is called off.
  ~Hands();
  Hands(const Hands&) = delete;
  Hands& operator=(const Hands&) = delete;

  Screen Look() const { return Screen(driver); }

  // Throws Fault for a broken invariant, and DriverError when the game throws. A game that quits is started again.
  void Do(const std::string& command) { Answer(command); }
  void Wait(double seconds);
  void Tap(const Control& control);
  void TapAt(Vec2 canvasPoint);
  void Drag(Vec2 canvasFrom, Vec2 canvasTo);
  // Has the automatic player play the running level to an end panel, or for `seconds`.
  Ending Cook(std::string_view skill, double seconds);

  double Seconds() const { return driver.Seconds(); }

  // Runs after each command that the game carried out, with the command.
  std::function<void(const std::string&)> afterEach;

 private:
  std::string Answer(const std::string& command);

  std::ofstream script;
  Driver driver;
  EndPanelWatch endPanels;
};

}  // namespace dravola
