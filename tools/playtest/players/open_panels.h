// The panels on the screen, in the order in which the stage draws them. The back-stack must agree with it.
#pragma once

#include <vector>

#include "game/foundation/ui_controller.h"

namespace dravola {

// Every active panel but the pop-ups on their way out, bottom first: by depth, then by age, as the stage draws.
std::vector<const UIView*> OpenPanels();

}  // namespace dravola
