/*
 * Builds an event's two explanations: a spotlight tour whose first step can be held back, and a
 * row of pictured rules joined by arrows.
 */
#include "game/events/event_guide.h"

#include "game/ui/prize_card.h"

namespace dravola {
namespace {

std::vector<EventTutorial::Step> AfterDelay(std::vector<EventTutorial::Step> steps, float delay) {
  // Replaces the first step's own delay, even with 0; the later steps keep theirs.
  if (!steps.empty()) steps.front().delay = delay;
  return steps;
}

}  // namespace

EventTutorial::EventTutorial(std::vector<Step> steps, std::function<void()> onDone, float delay)
    : SpotlightTour(AfterDelay(std::move(steps), delay), std::move(onDone)) {}

EventRulesPanel::EventRulesPanel(const std::vector<Rule>& rules)
    : Popup("rules", UIType::ItemMessagePanel, Tr("event_rules_title"), {1320, 680}) {
  constexpr float kPitch = 400;
  for (std::size_t i = 0; i < rules.size(); ++i) {
    auto& column = Body().AddAt({RowPlace(i, rules.size(), kPitch), 0});
    column.AddAt<Image>({0, -90}, "ui/inset", Vec2{290, 250});
    Sway(column.AddAt<Image>({0, -90}, rules[i].picture, Vec2{230, 200}), 3, 2.4f);
    column.AddAt<Label>({0, 145}, rules[i].sentence, theme::kBody.Sized(34), Vec2{360, 190});
    // Sits 200 to the left, halfway to the column before, so the first column has none.
    if (i > 0) column.AddAt<Image>({-kPitch / 2, -90}, "ui/arrow", Vec2(80)).rotation = -90;
    PopIn(column, 0.12f * static_cast<float>(i));
  }
  AddButton("ok", Tr("ok"), theme::kGo, [this] { Close(); });
}

}  // namespace dravola
