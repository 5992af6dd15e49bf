// Compact ways to show what a pack holds.
#pragma once

#include <span>

#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "game/foundation/catalogue/item_type.h"

namespace dravola {

// An icon and a figure side by side, `height` tall and four times as wide.
void AddAmount(Node& parent, Vec2 centre, std::string_view icon, Text amount, float height);

// Each booster's icon with its count under it, in a row on an inset of `size`.
void AddBoosterChips(Node& parent, Vec2 centre, std::span<const Items> boosters, Vec2 size);

}  // namespace dravola
