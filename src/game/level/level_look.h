// The pictures and words that stand for a level's goal, limit and condition, and for the boosters.
#pragma once

#include <string>
#include <string_view>

#include "engine/text/text.h"
#include "game/foundation/catalogue/level_data.h"

namespace dravola {

std::string_view IconOf(ObjectiveKind kind);
std::string_view IconOf(LimitKind kind);
// Empty for ConditionKind::None.
std::string_view IconOf(ConditionKind kind);

// "Earn coins", "Seconds", "Don't burn food".
Text SentenceOf(ObjectiveKind kind);
Text SentenceOf(LimitKind kind);
Text SentenceOf(ConditionKind kind);

Text BoosterName(int itemId);
Text BoosterEffect(int itemId);

}  // namespace dravola
