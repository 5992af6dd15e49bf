/*
 * Shows why a level was lost and offers a replay or the way to the menu. One constructor makes the
 * frame that the event panel shares, and the public one fills it with the goal's progress and
 * either the broken condition or some advice. Both buttons are guarded by `isLeaving`: a click
 * sets it, and Leave clears it again when the scene change reports failure.
 */
#include "game/level/panels/lose_panel_controller.h"

#include <fmt/core.h>

#include "game/events/harvest/harvest_block.h"
#include "game/foundation/player/data_controller.h"
#include "game/level/level_look.h"
#include "game/level/panels/chef_scenes.h"
#include "game/level/panels/way_out.h"
#include "game/online/adverts/ads_controller.h"
#include "game/online/analytics/firebase_trackings.h"
#include "game/online/analytics/level_label.h"
#include "game/ui/progress_bar.h"

namespace dravola {
namespace {

constexpr Vec2 kRowSize{780, 140};
// Negated, it also gives the place of the tick or cross: icon at -310, mark at 310.
constexpr Vec2 kRowIcon{-310, 0};

// One line of the verdict, with a tick or a cross at its end.
Node& AddRow(Node& board, float y, std::string_view icon, bool isMet) {
  auto& row = board.AddAt<Image>({0, y}, "ui/inset", kRowSize);
  row.AddAt<Image>(kRowIcon, icon, Vec2(110)).SetDepth(1);
  PopIn(row.AddAt<Image>(-kRowIcon, isMet ? "icons/tick" : "icons/cross", Vec2(88)), 0.9f);
  return row;
}

}  // namespace

LosePanelController::LosePanelController(const LevelData& level, std::string name, UIType type, Vec2 size,
                                         Text menuCaption, std::string namePlace)
    : Popup(std::move(name), type, Tr("lose_title"), size), level(level), namePlace(std::move(namePlace)) {
  AddButton("menu", std::move(menuCaption), theme::kNeutral, [this] { OnClickUpgrade(); });
  AddButton("replay", Tr("lose_replay"), theme::kGo, [this] {
    // The energy icon is chosen once, as the panel is built.
    OnClickReplay();
  }).SetIcon(DataController::Instance().IsUnlimitedEnergy() ? "icons/energy_unlimited" : "icons/energy");
  AddChefBeside(*this, "sad");
  Sway(Body().AddAt<Image>({0, -size.y / 2 - 34}, "level/broken_plate"), 2, 3);
}

LosePanelController::LosePanelController(const LevelData& level, int gain, bool isConditionViolate)
    : LosePanelController(level, "lose", UIType::LoseGamePanel, {940, 600}, Tr("lose_menu"), "lose_panel") {
  FirebaseTrackings::Instance().LogEventLevelLose(LevelLabel(level.chapter, level.id));
  ShowProgress(gain, -95);
  // Makes both buttons call the harvest's check. The event panel never sets it, so its clicks
  // leave the harvest alone.
  showsHarvest = true;
  HarvestBlock::AddTo(Body(), {700, 0}, HarvestBlock::Result::Lost);
  // A broken condition takes the place of the advice, as the goal may well have been reached.
  if (isConditionViolate) {
    AddRow(Body(), 75, IconOf(level.ConditionType()), false)
        .Add<Label>(SentenceOf(level.ConditionType()), theme::kBody.Colored(theme::kBad), Vec2{480, 110});
  } else {
    Bob(Body().AddAt<Image>(kRowIcon + Vec2{0, 85}, "icons/upgrade", Vec2(100)), 8, 1.2f);
    Body().AddAt<Label>({70, 85}, Tr("lose_advice"), theme::kBody.Sized(36), Vec2{600, 150});
  }
}

void LosePanelController::ShowProgress(int gain, float y) {
  const int objective = level.Objective();
  // The goal can earn a tick on this panel: a level with 220 of 220 is still lost if its condition
  // was broken.
  auto& bar = AddRow(Body(), y, IconOf(level.ObjectiveType()), gain >= objective)
                  .Add<ProgressBar>(Vec2{480, 70}, "ui/bar_gold");
  bar.SetCaption(fmt::format("{}/{}", gain, objective));
  // 135 of 220 fills about 0.61 of the bar; the max guards against an objective of 0.
  const float share = static_cast<float>(gain) / static_cast<float>(std::max(objective, 1));
  // `share` is captured by value because the animation runs on after this method has returned.
  bar.Animate(0.7f, ease::OutQuad, [&bar, share](float t) { bar.SetFill(share * t); }).Delay(0.2f);
}

void LosePanelController::OnClickReplay() {
  if (showsHarvest) harvest::CheckCountLevelLose();
  // The energy check comes before the flag is set, so a player who is refused can still use either
  // button.
  if (isLeaving || !CheckEnergyForReplay()) return;
  isLeaving = true;
  Replay();
}

// The rules that space interstitials out are not asked here; but a player who bought their removal, or watched a video
// for a rest from them, has none before another go either.
void LosePanelController::Replay() {
  // The payment sits inside the callback, so with an interstitial it waits until the advert
  // controller runs it. Guard wraps it because it uses the panel.
  auto replay = Guard([this] { Leave(PayAndReplay(level, ActiveScene().name)); });
  AdsController& ads = AdsController::Instance();
  if (ads.IsFreeOfInterstitials()) return replay();
  ads.ShowInterstitial(std::move(replay), "lose_panel_replay");
}

void LosePanelController::OnClickUpgrade() {
  if (showsHarvest) harvest::CheckCountLevelLose();
  DataController::Instance().posiAdsShow = "LosePanel";
  // The flag is raised before the advert, which keeps a second click, or the back key through
  // OnHide, from starting another exit.
  if (!std::exchange(isLeaving, true)) AfterEndAdvert(namePlace, Guard([this] { Leave(LoadMainMenu()); }));
}

}  // namespace dravola
