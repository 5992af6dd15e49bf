/*
 * Builds one row of two or three cards from a level: goal first, then limit, then the condition if
 * there is one. The constructor adds the cards through AddCard and only afterwards spaces them,
 * because their places depend on how many there are.
 */
#include "game/level/hud/level_terms.h"

#include "game/level/level_look.h"
#include "game/ui/motion.h"
#include "game/ui/prize_card.h"

namespace dravola {

LevelTerms::LevelTerms(const LevelData& level, Text goalFigure, Text limitFigure) {
  AddCard("ui/card_gold", IconOf(level.ObjectiveType()), SentenceOf(level.ObjectiveType()), std::move(goalFigure));
  AddCard("ui/card", IconOf(level.LimitType()), SentenceOf(level.LimitType()), std::move(limitFigure));
  if (level.ConditionType() != ConditionKind::None) {
    AddCard("ui/card", IconOf(level.ConditionType()), SentenceOf(level.ConditionType()), std::nullopt);
  }
  // Goes over the node's children, so anything else added above would be placed as a card too. The
  // pitch is 270 + 24 = 294.
  for (std::size_t i = 0; i < Children().size(); ++i) {
    Children()[i]->position.x = RowPlace(i, Children().size(), kCardSize.x + 24);
    PopIn(*Children()[i], 0.15f + 0.1f * static_cast<float>(i));
  }
}

void LevelTerms::AddCard(std::string_view frame, std::string_view icon, Text sentence, std::optional<Text> figure) {
  constexpr float kWidth = kCardSize.x - 40;
  auto& card = Add<Image>(frame, kCardSize);
  Sway(card.AddAt<Image>({0, -56}, icon, Vec2(112)), 4);
  // Without a figure, the sentence gets a larger style and a taller box in the middle of the
  // space.
  if (figure) {
    card.AddAt<Label>({0, 30}, std::move(*figure), theme::kFigure, Vec2{kWidth, 64});
    card.AddAt<Label>({0, 80}, std::move(sentence), theme::kNote, Vec2{kWidth, 42});
  } else {
    card.AddAt<Label>({0, 54}, std::move(sentence), theme::kBody.Sized(34), Vec2{kWidth, 94});
  }
}

}  // namespace dravola
