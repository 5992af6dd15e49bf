// The kinds of hint event: which message each listens to, what it tests, and which hint it shows.
#pragma once

#include <memory>

#include "game/guidance/hints/game_event.h"

namespace dravola {

// Throws DataError for an unknown family or a missing field.
std::unique_ptr<GameEvent> MakeGameEvent(const Field& entry);

}  // namespace dravola
