/*
 * Shows the new level beside its ruby prize and pays that prize on the way out. The button and
 * OnHide both end in OnClickClaim, so leaving by either road pays, and the main menu then goes on
 * with its own panels after a delay.
 */
#include "game/menu/level_up_panel_controller.h"

#include "engine/draw/rig.h"
#include "game/foundation/audio_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/menu/main_menu_controller.h"
#include "game/ui/prize_card.h"
#include "game/wallet/reward_flights.h"
#include "platform/analytics.h"

namespace dravola {
namespace {

constexpr float kChainDelay = 1;

}  // namespace

LevelUpPanelController::LevelUpPanelController(int level, int rewards)
    : Popup("level_up", UIType::LevelUpPanel, Tr("level_up_title"), {1100, 700}), rewards(rewards) {
  constexpr Vec2 kBadgePlace{-200, -40};
  AddRays(Body(), kBadgePlace, 560);
  auto& badge = Body().AddAt<Image>(kBadgePlace, "menu/laurel");
  badge.AddAt<Label>({0, -6}, level, theme::kTitle.Sized(130), Vec2{190, 150});
  PopIn(badge, 0.15f);

  prize = &Body().AddAt<PrizeCard>({270, -40}, "icons/ruby", rewards, Vec2{250, 300});
  PopIn(*prize, 0.35f);
  Body().AddAt<Label>({0, 215}, Tr("level_up_message", level), theme::kBody, Vec2{940, 90});
  AddButton("claim", Tr("claim"), theme::kGo, [this] { OnClickClaim(); });
}

void LevelUpPanelController::Start() {
  PlaySfx("level_up");
  BurstConfetti(*this, {0, -200});
}

// Close runs before the payment, so that a second call, from OnHide or another tap, stops at
// IsClosing and the rubies are paid once.
void LevelUpPanelController::OnClickClaim() {
  if (IsClosing()) return;
  Close();
  Analytics::Instance().LogEvent("level_up");
  IncreaseGem(prize->WorldPosition(), rewards);
  DataController::Instance().ClaimLevelUp(rewards);
  // Given to the scene, since this panel is already closing.
  BurstSparkles(ActiveScene(), prize->WorldPosition());

  // The map waits too, or the chain could open over whatever was tapped meanwhile.
  MainMenuController& menu = MainMenuController::Instance();
  menu.isRewarding = true;
  // The menu holds the timer, as it has to outlast this panel.
  menu.After(kChainDelay, [&menu] { menu.DisplayMenuPanel(); });
}

}  // namespace dravola
