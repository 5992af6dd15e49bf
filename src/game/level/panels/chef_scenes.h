// The chef's appearances on the level's panels.
#pragma once

#include "engine/draw/rig.h"
#include "engine/text/text.h"

namespace dravola {

// She rises from the bottom of the window, to the left of a panel's board.
Rig& AddChefBeside(Node& panel, std::string_view clip);

// She looks out of a board of this size and is sorry to see the player go, beside a picture of what is at stake.
inline constexpr Vec2 kPleaBoardSize{1040, 640};
void AddPlea(Node& board, std::string_view picture, Text sentence);

}  // namespace dravola
