/*
 * Runs a short roulette over the level boosters and gives the one it stops on. Start launches
 * RandomIcon, which swaps pictures until it may stop, then adds one to the stock, chooses it for
 * the level, closes and calls onDrawn. Going back is switched off from the opening of the panel
 * until it is destroyed.
 */
#include "game/menu/levels/detail/free_boost_panel_controller.h"

#include "game/foundation/audio_controller.h"
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/level/level_look.h"
#include "game/menu/levels/detail/item_btn_controller.h"
#include "game/wallet/reward.h"

namespace dravola {
namespace {

constexpr int kFewestPictures = 18;
constexpr Vec2 kHub{0, -30};

}  // namespace

FreeBoostPanelController::FreeBoostPanelController(std::function<void()> onDrawn)
    : Popup("roulette", UIType::none, Tr("free_booster_title"), {800, 720}),
      onDrawn(std::move(onDrawn)),
      highLight(AddRays(Body(), kHub, 700)),
      wheel(Body().AddAt<Image>(kHub, "restaurant/wheel")),
      iconImage(Body().AddAt<Image>(kHub, "", Vec2(180))),
      caption(Body().AddAt<Label>({0, 245}, "", theme::kFigure, Vec2{640, 70})) {
  highLight.SetActive(false);
  Body().AddAt<Image>(kHub + Vec2{248, 0}, "restaurant/wheel_pointer");
  Spin(wheel, 1.2f);
}

// The key would close the map underneath, which is about to start the level.
void FreeBoostPanelController::OnOpen() { UIController::Instance().SetCanBack(false); }

// A panel destroyed before it opened has not switched going back off, so it must not switch it on.
void FreeBoostPanelController::OnDestroy() {
  if (HasOpened()) UIController::Instance().SetCanBack(true);
}

Routine FreeBoostPanelController::RandomIcon() {
  LevelDataController& catalogue = LevelDataController::Instance();
  int itemId = 0;
  // At least 18 pictures pass, 2.7 seconds at 0.15 each, and the draw goes on while the last one
  // shown is already chosen. With all of them chosen it would not end, so the caller has to check
  // first.
  for (int shown = 0; shown < kFewestPictures || catalogue.CheckItemActive(itemId); ++shown) {
    itemId = ShowRandomBooster();
    co_await Seconds(0.15f);
  }
  wheel.StopTweens();
  highLight.SetActive(true);
  caption.SetText(BoosterName(itemId));
  BurstSparkles(Body(), kHub, 24);
  PlaySfx("reward");
  co_await Seconds(0.5f);
  // In stock and chosen before onDrawn runs, as that may start the level.
  DataController::Instance().AddItem(itemId, 1);
  catalogue.AddItem(itemId);
  catalogue.AddFreeItem(itemId);
  Close();
  onDrawn();
}

int FreeBoostPanelController::ShowRandomBooster() {
  const int itemId = Chance().Pick(kLevelBoosters);
  iconImage.SetPicture(RewardPicture(itemId));
  Bump(iconImage, 0.1f);
  PlaySfx("tick");
  return itemId;
}

}  // namespace dravola
