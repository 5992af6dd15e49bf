/*
 * Starts two routines side by side: Announce holds the back key, sends the start message and
 * removes the node, while Parade moves the banner. No flag joins them. They agree only through the
 * time constants, so a change to one of these must keep Parade within kBannerTime.
 */
#include "game/level/hud/goals_target.h"

#include "engine/text/label.h"
#include "game/foundation/audio_controller.h"
#include "game/foundation/message_manager.h"
#include "game/foundation/ui_controller.h"
#include "game/level/hud/level_terms.h"
#include "game/ui/motion.h"
#include "game/ui/theme.h"

namespace dravola {
namespace {

constexpr float kBannerTime = 3.2f;
constexpr float kSlideTime = 0.4f;
constexpr float kCheerTime = 0.9f;
constexpr float kGoTime = 0.5f;
// It hangs in front of the dining room, so that the cook can already get to work under it.
constexpr Vec2 kHanging{0, -170};
constexpr Vec2 kHoisted{0, -1000};

// The values travel as a plain list, so their order is part of the message.
Message GameStartMessage(const LevelData& level) {
  return {DazozodMessageType::OnGameStart,
          {static_cast<int>(level.ObjectiveType()), static_cast<int>(level.LimitType()),
           static_cast<int>(level.ConditionType()), level.chapter, level.id}};
}

}  // namespace

// The level is kept by reference and read again when the banner ends, so it must outlive this
// node. GameController passes its own copy.
GoalsTarget::GoalsTarget(const LevelData& level, bool followsTutorial)
    : Node("goal_banner"), levelData(level), delay(followsTutorial ? kCheerTime : 0), banner(AddAt(kHoisted)) {
  SetDepth(-1);  // it comes down from behind the head-up display
  const float width = level.ConditionType() == ConditionKind::None ? 720 : 1010;
  // The ropes hang 50 inside each edge, at 310 either side for the narrow panel and 455 for the
  // wide one.
  for (const float side : {-1.f, 1.f}) banner.AddAt<Image>({side * (width / 2 - 50), -180}, "level/rope");
  banner.Add<Image>("ui/panel", Vec2{width, 430});
  banner.AddAt<LevelTerms>({0, 20}, level, level.Objective(), level.Limit());
  banner.AddAt<Image>({0, -182}, "ui/ribbon", Vec2{560, 120})
      .AddAt<Label>({0, -7}, Tr("level_title", level.id), theme::kTitle.Sized(50), Vec2{330, 66});
}

void GoalsTarget::OnEnable() {
  Run(Announce());
  Run(Parade());
}

Routine GoalsTarget::Announce() {
  UIController::Instance().SetCanBack(false);
  co_await Seconds(kBannerTime);
  UIController::Instance().SetCanBack(true);
  MessageManager::Instance().SendMessage(GameStartMessage(levelData));
  Destroy();
}

Routine GoalsTarget::Parade() {
  if (delay > 0) co_await Seconds(delay);
  PlaySfx("banner");
  banner.MoveTo(kHanging, kSlideTime, ease::OutBack);
  // Without a delay this waits 2.5 seconds, and with the delay of 0.9 it waits 1.6, so the banner
  // leaves at 2.5 either way. The last word appears at 2.7 and has faded at 3.2, just as Announce
  // destroys the node.
  co_await Seconds(kBannerTime - delay - kGoTime - kSlideTime / 2);
  PlaySfx("whoosh");
  banner.MoveTo(kHoisted, kSlideTime, ease::InBack);
  co_await Seconds(kSlideTime / 2);
  auto& go = AddAt<Label>(kHanging, Tr("level_go"), theme::kTitle.Sized(170).Colored(theme::kGold), Vec2{900, 220});
  PopIn(go);
  go.FadeTo(0, kGoTime, ease::InQuint);
}

}  // namespace dravola
