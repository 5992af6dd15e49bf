// The game's window: it shows the stage, and posts what the player does to the stage's input.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "hosts/desktop/media/window_place.h"

namespace dravola {

class DiskAssets;
class Node;
class Fonts;

class Window {
 public:
  // An offscreen window needs no display and gives the same pictures.
  enum class Mode { Windowed, Fullscreen, Offscreen };

  // Throws std::runtime_error, with a message for the player, when there is no display to open it on. A window
  // larger than the display is made to fit on it.
  Window(Vec2 size, Mode mode, const DiskAssets& assets, Fonts& fonts);
  ~Window();

  // Answers false once the player has closed the window. F11 and Alt+Enter switch between full screen and a window.
  bool PumpEvents(const std::function<void(bool hasFocus)>& onFocus);
  // The size it has as a window, also while it fills the screen, and whether it does.
  WindowPlace Place() const;
  void ShowFrame();
  // Shows `root` in place of the stage, as the benchmarks' yardstick does.
  void ShowFrame(const Node& root);
  // Throws std::runtime_error when the file cannot be written.
  void SaveFrame(const std::string& pngPath);

 private:
  struct Parts;

  std::unique_ptr<Parts> parts;
};

}  // namespace dravola
