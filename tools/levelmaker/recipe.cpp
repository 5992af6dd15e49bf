/*
 * Builds a Recipe from its JSON field, each ramp from a pair of numbers, and stops at a key entry
 * whose name is no number or whose stars are out of range.
 */
#include "levelmaker/recipe.h"

#include "game/foundation/numbers.h"
#include "game/foundation/record/game_data.h"
#include "game/foundation/remote/record_reading.h"

namespace dravola {
namespace {

Recipe::Ramp ReadRamp(const Field& json) { return {json[0].As<double>(), json[1].As<double>()}; }

}  // namespace

Recipe Recipe::Parse(const Field& json) {
  Recipe recipe{json["restaurant"].As<int>(), ReadRamp(json["difficulty"]), ReadRamp(json["seconds"]), {}};
  for (const auto& [name, stars] : json["keys"].Members()) {
    const auto level = ParseInt(name);
    if (!level) stars.Fail("expected a level's number as its name");
    // Levels without an entry are left to OutlineLevels, which takes 1.
    recipe.keys[*level] = ReadBetween(stars, 1, kMaxStars);
  }
  return recipe;
}

}  // namespace dravola
