// A level as the text of its file, laid out in a few lines.
#pragma once

#include <string>

#include "game/foundation/catalogue/level_data.h"

namespace dravola {

std::string LevelFileText(const LevelData& level);

}  // namespace dravola
