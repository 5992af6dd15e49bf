// The flashes that tell the player what a station has just done. Each clears itself away.
#pragma once

#include "engine/scene/node.h"

namespace dravola {

// A bolt strikes the machine.
void ShowInstantCook(Node& overlay, Vec2 place);
// A ring spreads from the dish that has left by itself.
void ShowAutoServe(Node& overlay, Vec2 place);
// A little cloud, where something has landed or gone.
void ShowPuff(Node& overlay, Vec2 place, Color color = kWhite);

}  // namespace dravola
