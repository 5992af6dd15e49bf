// A level's place in the game, written "2_25" in the remote records.
#pragma once

#include <compare>

namespace dravola {

class Field;

// Restaurants above this id belong to events, and keep their progress in the event store.
inline constexpr int kLastMainChapter = 50;

constexpr bool IsEventChapter(int chapter) { return chapter > kLastMainChapter; }

struct LevelId {
  int chapter = 1;
  int level = 1;

  // Throws DataError.
  static LevelId Parse(const Field& text);

  auto operator<=>(const LevelId&) const = default;
};

}  // namespace dravola
