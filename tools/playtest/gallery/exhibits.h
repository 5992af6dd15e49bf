// The pop-ups of the menu that the gallery shows, each opened over the map as its button would open it.
#pragma once

#include <functional>
#include <vector>

#include "game/ui/popup.h"
#include "playtest/gallery/camera.h"

namespace dravola::gallery {

struct Exhibit {
  const char* name;
  std::function<Popup&(Driver&)> open;
  // Brings the clock, or the player's own window, into the season of a seasonal one.
  std::function<void(Driver&)> season{};
};

std::vector<Exhibit> MenuExhibits();
// Opens it, takes its picture as "menu_<name>", and closes all that it opened.
void ShowExhibit(Camera& camera, const std::string& name, const std::function<Popup&(Driver&)>& open);

}  // namespace dravola::gallery
