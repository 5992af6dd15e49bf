/*
 * Goes through the active quests once when the node starts and shows a card for each whose count
 * has moved. The cards come one after another, because each is awaited. tmpCount holds the count
 * last shown, and ShowCard counts up from it.
 */
#include "game/menu/goals/quest_float_up_notification.h"

#include "game/goals/quest_controller.h"
#include "game/ui/progress_bar.h"
#include "game/ui/theme.h"

namespace dravola {

Routine QuestFloatUpNotification::ShowProgress() {
  co_await NextFrame();
  const std::vector<Quest*> quests = QuestController::Instance().ActiveQuests();
  for (Quest* quest : quests) {
    if (quest->isClaimed || quest->count == quest->tmpCount) continue;
    co_await ShowCard(*quest);
    // Set only after the card has gone: ShowCard needs the old count as its starting point.
    quest->tmpCount = quest->count;
  }
}

// The reference is used across the waits, so the quest must live until the card is destroyed.
Routine QuestFloatUpNotification::ShowCard(const Quest& quest) {
  constexpr float kCountSeconds = 0.75f;
  auto& card = Add<Motion>(Pace::Scaled);
  card.Add<Image>("ui/card", Vec2{620, 170});
  card.AddAt<Image>({-235, -6}, quest.picture, Vec2(110));
  card.AddAt<Label>({60, -52}, quest.Name(), theme::kBody.Sized(32), Vec2{440, 38});
  card.AddAt<Label>({60, -13}, quest.Description(), theme::kNote.Sized(25), Vec2{440, 42});
  auto& bar = card.AddAt<ProgressBar>({60, 36}, Vec2{440, 42});
  bar.SetCount(quest.tmpCount, quest.rewardThreshold);
  card.Play("Appear");
  co_await Seconds(0.5f);

  bar.Animate(kCountSeconds, ease::OutQuint, [&bar, &quest](float t) {
    // Both ends are capped at the threshold, so the bar does not count past it. From 4 to 15 with
    // a threshold of 10, it runs from 4 to 10 and shows 7 at t = 0.5.
    const auto reached = [&quest](int count) { return static_cast<float>(std::min(count, quest.rewardThreshold)); };
    bar.SetCount(static_cast<int>(Lerp(reached(quest.tmpCount), reached(quest.count), t)), quest.rewardThreshold);
  });
  co_await Seconds(kCountSeconds);
  if (quest.IsCompleted()) PopIn(card.AddAt<Image>({280, 26}, "icons/tick", Vec2(84)));
  co_await Seconds(0.25f);

  card.Play("Disappear");
  co_await Seconds(0.75f);
  card.Destroy();
}

}  // namespace dravola
