// What the player reads when a request to a server fails.
#pragma once

#include <string_view>

#include "engine/text/text.h"

namespace dravola {

// A sentence of ours, in the player's language, for a failure text of the back-end client or the transport: the
// failure itself goes to the log, never to the screen. A server's own message is shown as it is, without this.
Text FailureText(std::string_view failure);

}  // namespace dravola
