// Remembers a tap on one of the ways out of an end panel (won, lost, event won, event lost), and finds the panel still
// there when the way out should long have been taken: a dead screen that the player can only leave by killing the
// game. What the game keeps of the tap is none of its business, so the memory is the player's own.
#pragma once

#include <optional>
#include <string>

namespace dravola {

class Popup;

class EndPanelWatch {
 public:
  // A way out asks for a scene at once, or opens an advert first; the switch then takes about a second, all of it
  // in real time. Five seconds is several times what a sound game needs, on the slowest path, and short enough that
  // the player has not yet given up.
  static constexpr double kLeaveSeconds = 5;

  // Before `command` is carried out, at `now` by the game's clock: a tap that will land on a way out is noted.
  void Before(const std::string& command, double now);
  // After it: describes the panel that is still open, uncovered, so long after such a tap, once for each tap.
  std::optional<std::string> After(double now);
  // The game was started again.
  void Forget() { tap.reset(); }

 private:
  struct Tap {
    const Popup* panel;
    std::string button;
    double at;
    // From when the panel was last seen under an advert or another sheet of the outside world.
    double since;
  };

  std::optional<Tap> tap;
};

}  // namespace dravola
