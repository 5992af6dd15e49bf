// What the start and the end of a level mean for the rest of the game: the reports to analytics and the back end,
// the counters, the end panel, and the result that is left for the menu. A win is saved as soon as it is decided.
#pragma once

#include <vector>

#include "game/level/level_score.h"

namespace dravola {

void ReportLevelStart(const LevelData& level);
// The user properties that say how far the player has come.
void ReportProgress(const LevelData& level);

// `activeItems` are the boosters and rescue items that were used.
void ConcludeLevel(const LevelScore& score, bool isWin, const std::vector<int>& activeItems);

}  // namespace dravola
