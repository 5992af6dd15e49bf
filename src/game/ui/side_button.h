// The buttons around the edge of the menu, and the docks that line them up.
#pragma once

#include "engine/text/label.h"
#include "engine/widgets/pinned.h"
#include "game/ui/button.h"
#include "game/ui/countdown.h"

namespace dravola {

// A picture on a medallion, with a caption or a countdown under it and a badge that asks for attention.
class SideButton : public Button {
 public:
  static constexpr Vec2 kSize{150, 150};

  SideButton(std::string name, std::string_view picture, Text caption, std::function<void()> action);

  // Each takes the place of the other.
  void SetCaption(Text text);
  Countdown& ShowCountdown(std::function<double()> secondsLeft, Text (*format)(int) = countdown::TwoUnits);

  // Cheap when nothing changes, so it may be called every frame.
  void SetAlert(bool shown);
  bool HasAlert() const { return alert.IsActiveSelf(); }

  Image& plate;
  Image& icon;

 private:
  Label& caption;
  Image& alert;
  Countdown* timer = nullptr;
};

// Lines its children up along an edge of the window, in the order they were added. An inactive child takes no room,
// nor does one that only holds inactive children, so a controller can keep running while its button is hidden.
// When they are too many, all shrink.
class Dock : public Pinned {
 public:
  enum class Place { Left, Right, BottomLeft, BottomRight };

  explicit Dock(Place place);

 private:
  void Start() override { Arrange(); }
  void Update() override;
  void Arrange();

  Place place;
};

}  // namespace dravola
