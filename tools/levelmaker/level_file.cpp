/*
 * Fills a fixed JSON template from a level's fields, joining each list into the text between its
 * brackets.
 */
#include "levelmaker/level_file.h"

#include <fmt/format.h>

namespace dravola {
namespace {

// Doubled braces print as single ones. The placeholders are filled by position, so a change of
// order here needs the same change in the arguments of LevelFileText.
constexpr char kLayout[] =
    R"({{"chapter": {}, "id": {}, "key": {}, "objectiveType": [{}], "objective": [{}], "limitType": [{}], "limit": [{}],
 "conditionType": [{}], "experiences": [{}], "customerSpeed": [{}], "customerIntervals": [{}], "customerWaitTime": [{}],
 "waves": ["{}"],
 "foodSpawnPercents": ["{}"]}}
)";

}  // namespace

std::string LevelFileText(const LevelData& level) {
  const auto numbers = [](const auto& list) { return fmt::join(list, ", "); };
  // The template holds only the outermost quotes, so the separator closes one text and opens the
  // next: a and b become "a", "b".
  const auto texts = [](const auto& list) { return fmt::join(list, "\", \""); };
  return fmt::format(kLayout, level.chapter, level.id, level.key, numbers(level.objectiveType),
                     numbers(level.objective), numbers(level.limitType), numbers(level.limit),
                     numbers(level.conditionType), numbers(level.experiences), numbers(level.customerSpeed),
                     numbers(level.customerIntervals), numbers(level.customerWaitTime), texts(level.waves),
                     texts(level.foodSpawnPercents));
}

}  // namespace dravola
