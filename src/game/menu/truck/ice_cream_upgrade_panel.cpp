/*
 * Shows the truck's present level beside the next one and sells the step between them.
 * SetProgressMileStone rebuilds everything under levelView from the stored level, at construction
 * and again after a purchase; the buy button stands outside that node and is only updated.
 * OnBtnUpgradeClick leaves the payment to ice_cream_truck::Upgrade, then redraws the panel and
 * runs Celebrate over it.
 */
#include "game/menu/truck/ice_cream_upgrade_panel.h"

#include "game/foundation/audio_controller.h"
#include "game/menu/truck/ice_cream_truck.h"
#include "game/ui/prize_card.h"
#include "game/ui/progress_bar.h"
#include "game/wallet/reward.h"
#include "game/wallet/wallet.h"

namespace dravola {
namespace {

using ice_cream_truck::ICESCREAM_MILESTONE;
using ice_cream_truck::kTopLevel;

constexpr float kBarWidth = 880;
// Waited twice in Celebrate: once after the truck drives in, once after the new batch is
// announced.
constexpr float kCelebrationHalf = 2;

}  // namespace

IceCreamUpgradePanel::IceCreamUpgradePanel()
    : Popup("truck_upgrade", UIType::IceCreamPanel1, Tr("truck_upgrade_title"), {1280, 780}),
      levelView(Body().Add()),
      upgradeBtn(AddButton("buy", Text(), theme::kGo, [this] { OnBtnUpgradeClick(); })) {
  Body().position.y = 40;
  AddCloseButton();
  upgradeBtn.SetIcon("icons/ruby");
  SetProgressMileStone();
}

void IceCreamUpgradePanel::SetProgressMileStone() {
  const int level = ice_cream_truck::Level();
  levelView.DestroyChildren();
  // Hiding the button at the top level also keeps Upgrade from being called when there is no price
  // left to look up.
  upgradeBtn.SetActive(level < kTopLevel);
  if (level < kTopLevel) {
    upgradeBtn.SetText(ice_cream_truck::UpgradeCost());
    AddTruck(-300, level);
    AddRays(levelView, {300, -100}, 440);
    AddTruck(300, level + 1);
    auto& arrow = levelView.AddAt<Image>({0, -80}, "ui/arrow");
    arrow.rotation = -90;
    Throb(arrow);
  } else {
    AddRays(levelView, {0, -100}, 440);
    AddTruck(0, level);
  }
  levelView.AddAt<Label>({0, 94}, level < kTopLevel ? Tr("truck_upgrade_message") : Tr("truck_top_level"),
                         theme::kBody.Sized(34), Vec2{1080, 52});

  auto& bar = levelView.AddAt<ProgressBar>({0, 200}, Vec2{kBarWidth, 44}, "ui/bar_gold");
  // The cast avoids an integer division that would give 0 below the top level. Level 2 of 4 fills
  // half the bar.
  bar.SetFill(static_cast<float>(level) / kTopLevel);
  // One cone for each of the five levels, 880 / 4 = 220 apart, labelled with its batch: 3, 5, 7,
  // 10 and 15.
  for (int step = 0; step <= kTopLevel; ++step) {
    auto& cone = bar.AddAt<Image>({RowPlace(step, kTopLevel + 1, kBarWidth / kTopLevel), -6},
                                  RewardPicture(ItemType::IceCream), Vec2(100));
    cone.AddAt<Label>({34, 46}, Tr("reward_count", ICESCREAM_MILESTONE[step]), theme::kCaption.Sized(38),
                      Vec2{100, 54});
    // Levels reached and the next one keep their colour. At level 1, cones 0 to 2 are coloured, 3
    // and 4 are grey, and cone 2 throbs; at the top level none does.
    cone.grey = step > level + 1;
    if (step == level + 1) Throb(cone, 0.08f);
  }
}

void IceCreamUpgradePanel::AddTruck(float x, int level) {
  auto& truck = levelView.AddAt<Image>({x, 30}, ice_cream_truck::PictureAt(level));
  auto& badge = truck.AddAt<Image>({165, -170}, "wallet/level_badge", Vec2(90));
  // Levels count from 0 in the code but from 1 for the player, so the badge reads 1 to 5.
  badge.Add<Label>(level + 1, theme::kTitle.Sized(40), Vec2(56));
}

void IceCreamUpgradePanel::OnBtnUpgradeClick() {
  // A refusal means the rubies were short and nothing was paid, so the panel needs no redraw.
  if (!ice_cream_truck::Upgrade()) {
    Wobble(upgradeBtn);
    Wallet::Instance().rubiesWanted.Raise();
    return;
  }
  SetProgressMileStone();
  Run(Celebrate());
}

Routine IceCreamUpgradePanel::Celebrate() {
  // Read after the purchase, so this is the new level. The local copy keeps both captions in
  // agreement across the waits.
  const int level = ice_cream_truck::Level();
  // Everything in the celebration hangs from this one node, so a single fade and Destroy clear it
  // all away.
  Node& show = Add();
  show.Add<Veil>(theme::kDim.WithAlpha(0.92f));
  AddRays(show, Vec2(0, 20), 1300);
  auto& truck = show.AddAt<Image>(Vec2(-1500, 300), ice_cream_truck::PictureAt(level));
  truck.SetScale(1.9f);
  // The drive from the left takes 1 second of the first half's 2, so the truck is standing still
  // before its hop.
  truck.MoveTo(Vec2(0, 300), 1, ease::OutBack);
  PlaySfx("upgrade");
  PopIn(show.AddAt<Label>(Vec2(0, -330), Tr("truck_level", level + 1), theme::kTitle.Sized(96), Vec2(1200, 130)), 0.8f);
  co_await Seconds(kCelebrationHalf);

  PlaySfx("level_up");
  truck.MoveTo(Vec2(0, 230), 0.4f, ease::Arch);
  BurstConfetti(show, Vec2(0, -100));
  PopIn(show.AddAt<Label>(Vec2(0, 410), Tr("truck_batch", ICESCREAM_MILESTONE[level]),
                          theme::kTitle.Colored(theme::kGold), Vec2(1400, 90)));
  co_await Seconds(kCelebrationHalf);

  // Destroy waits for the fade to end; destroying the node straight away would cut the fade off.
  show.FadeTo(0, 0.2f).Then([&show] { show.Destroy(); });
}

}  // namespace dravola
