// Which buttons stand around the map, and in what order.
#pragma once

namespace dravola {

class MainMenuController;

void AddMenuButtons(MainMenuController& menu);

}  // namespace dravola
