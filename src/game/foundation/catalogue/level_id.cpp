/*
 * Reads a level id such as "2_25" and fails on its field unless both numbers are there and at
 * least 1.
 */
#include "game/foundation/catalogue/level_id.h"

#include "engine/core/field.h"
#include "game/foundation/numbers.h"

namespace dravola {

LevelId LevelId::Parse(const Field& text) {
  const auto whole = text.As<std::string>();
  const auto parts = Split(whole, '_');
  // 0 stands for a part that is missing or not a number, so the one check below covers those cases
  // as well as numbers that are too small.
  const int chapter = ParseInt(parts.front()).value_or(0);
  const int level = parts.size() > 1 ? ParseInt(parts[1]).value_or(0) : 0;
  if (chapter < 1 || level < 1) text.Fail("expected a restaurant and a level, such as 2_25");
  return {chapter, level};
}

}  // namespace dravola
