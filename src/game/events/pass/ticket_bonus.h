// The win panel's note of the tickets that the win has earned.
#pragma once

#include "engine/scene/node.h"

namespace dravola {

// Adds nothing unless the pass wants tickets.
void AddTicketBonus(Node& panel, Vec2 place);

}  // namespace dravola
