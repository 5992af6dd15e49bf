/*
 * Finds icons and sentences in three constant tables, indexed by the numeric value of the level's
 * kinds. Pick does the bounded lookup, and Sentence turns the entry's key into text. The booster
 * texts skip the tables and build their keys from the item id.
 */
#include "game/level/level_look.h"

#include <array>

#include "game/foundation/player/data_controller.h"

namespace dravola {
namespace {

struct Look {
  std::string_view icon;
  const char* sentence;
};

// By the number of the kind.
using Looks = std::array<Look, 4>;
// Entries must stay in the order of the enum's values; slot 0 is left blank.
constexpr Looks kGoals{
    {{}, {"icons/coin", "goal_gold"}, {"icons/heart", "goal_hearts"}, {"icons/dish", "goal_dishes"}}};
// Only three entries are given, so slot 3 is blank as well.
constexpr Looks kLimits{{{}, {"icons/clock", "limit_seconds"}, {"icons/customer", "limit_customers"}}};
constexpr Looks kConditions{{{},
                             {"icons/no_burn", "condition_no_burn"},
                             {"icons/no_trash", "condition_no_trash"},
                             {"icons/no_leave", "condition_no_leave"}}};

template <class Kind>
Look Pick(const Looks& looks, Kind kind) {
  const auto index = static_cast<std::size_t>(kind);
  // A kind past the table, say 7, gives a blank Look: an empty icon and a null sentence.
  return index < looks.size() ? looks[index] : Look{};
}

// Blank entries have a null key, which must not reach Tr.
Text Sentence(const Look& look) { return look.sentence ? Tr(look.sentence) : Text(); }

}  // namespace

std::string_view IconOf(ObjectiveKind kind) { return Pick(kGoals, kind).icon; }
std::string_view IconOf(LimitKind kind) { return Pick(kLimits, kind).icon; }
std::string_view IconOf(ConditionKind kind) { return Pick(kConditions, kind).icon; }

Text SentenceOf(ObjectiveKind kind) { return Sentence(Pick(kGoals, kind)); }
Text SentenceOf(LimitKind kind) { return Sentence(Pick(kLimits, kind)); }
Text SentenceOf(ConditionKind kind) { return Sentence(Pick(kConditions, kind)); }

Text BoosterName(int itemId) {
  return TrOr("item_name_" + std::to_string(itemId), DataController::Instance().GetItemName(itemId));
}

Text BoosterEffect(int itemId) { return Tr("item_effect_" + std::to_string(itemId)); }

}  // namespace dravola
