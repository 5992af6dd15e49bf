/*
 * Plays the celebration as one timed routine that ends by destroying the node: the pig jumps in,
 * is filled, hops amid confetti and shrinks towards the menu button, and then the callback runs.
 * The pauses between the steps are matched by hand to the lengths of the animations, so a changed
 * length needs its pause changed too.
 */
#include "game/shop/piggy/full_piggy_bank_panel_controller.h"

#include "game/foundation/audio_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/ui_controller.h"
#include "game/shop/piggy/pig.h"
#include "game/ui/motion.h"
#include "game/ui/progress_bar.h"
#include "game/ui/theme.h"
#include "platform/analytics.h"

namespace dravola {
namespace {

constexpr Vec2 kPigFoot{0, 240};
constexpr Vec2 kHeadlinePlace{0, -300};
constexpr Vec2 kBarPlace{0, 330};
constexpr Vec2 kBarSize{560, 64};
constexpr Vec2 kFootBelowIcon{0, 30};

}  // namespace

FullPiggyBankPanelController::FullPiggyBankPanelController(Vec2 piggyIcon, std::function<void()> callback)
    : piggyIcon(piggyIcon), callback(std::move(callback)) {
  SetDepth(theme::kPopupDepth);
  Add<Veil>(theme::kDim);
}

Routine FullPiggyBankPanelController::Celebrate() {
  Analytics::Instance().LogEvent("show_piggy");
  UIController::Instance().SetCanBack(false);
  // The rays, bar and headline share a node of their own, so they can fade while the pig stays
  // visible and flies off.
  Node& trimmings = Add();
  AddRays(trimmings, Vec2(0), 1400);
  auto& pig = AddAt<Pig>(kPigFoot, DataController::Instance().PbLevel(), 0);
  PlaySfx("whoosh");
  pig.position.x = -1400;
  pig.MoveTo(kPigFoot, 0.9f);
  pig.Hop(260, 0.9f);
  co_await Seconds(1.3f);

  pig.Run(pig.Swallow(1.6f));
  // The first ruby needs 0.3 seconds to reach the slot, so the bar starts to rise as it lands.
  co_await Seconds(0.3f);
  auto& bar = trimmings.AddAt<ProgressBar>(kBarPlace, kBarSize, "ui/bar_red");
  bar.Animate(1.6f, ease::OutQuad, [&bar, &pig](float share) {
    bar.SetFill(share);
    pig.SetFill(share);
  });
  co_await Seconds(1.6f);

  bar.SetActive(false);
  PlaySfx("reward");
  BurstConfetti(*this, Vec2(0));
  PopIn(trimmings.AddAt<Label>(kHeadlinePlace, Tr("piggy_title_full"), theme::kTitle.Sized(90), Vec2{1200, 130}));
  pig.Hop(90, 0.5f);
  co_await Seconds(1);

  trimmings.FadeTo(0, 0.3f);
  pig.MoveTo(piggyIcon + kFootBelowIcon, 0.75f, ease::OutQuint);
  pig.ScaleTo(0.22f, 0.75f, ease::OutQuint);
  co_await Seconds(1);
  UIController::Instance().SetCanBack(true);
  // Called before Destroy, as the callback is a member of this node.
  callback();
  Destroy();
}

}  // namespace dravola
