// A row of cards that spell out a level: its goal, its limit and, when it has one, its condition.
#pragma once

#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "game/foundation/catalogue/level_data.h"

namespace dravola {

class LevelTerms : public Node {
 public:
  static constexpr Vec2 kCardSize{270, 260};

  // The figures are the goal's and the limit's: "220" at the start, say, and "135/220" later.
  LevelTerms(const LevelData& level, Text goalFigure, Text limitFigure);

 private:
  void AddCard(std::string_view frame, std::string_view icon, Text sentence, std::optional<Text> figure);
};

}  // namespace dravola
