/*
 * Offers a level start with a free booster in return for a video. A tap asks for the video; the
 * earned reward only sets canEarnReward, and the close of the advert acts on it by opening the
 * roulette, which in turn calls the map's OnClickPlay. Offer decides beforehand whether the button
 * is to be shown.
 */
#include "game/menu/levels/detail/free_booster_level_select_controller.h"

#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/menu/levels/detail/free_boost_panel_controller.h"
#include "game/menu/levels/level_map.h"
#include "game/online/adverts/ads_controller.h"
#include "game/online/analytics/firebase_trackings.h"
#include "game/wallet/energy_controller.h"
#include "game/wallet/reward.h"

namespace dravola {
namespace {

constexpr char kPlacement[] = "freeBooster";
constexpr char kReportedPlacement[] = "freebooster";
constexpr Vec2 kSize{196, 124};
constexpr int kCycledIcons = 3;

// True while at least one of the level boosters is not chosen. The roulette needs this, for it
// spins until it lands on such a one.
bool HasUnchosenBooster() {
  return !std::ranges::all_of(kLevelBoosters,
                              [](int id) { return LevelDataController::Instance().CheckItemActive(id); });
}

}  // namespace

bool FreeBoosterLevelSelectController::Offer(LevelId level) {
  // The tests run from left to right and stop at the first no; only a full yes is reported.
  const bool isOffered = DataController::Instance().freeBoostLevelData.IsFreeBoostLevel(level.chapter, level.level) &&
                         AdsController::Instance().CanShowAds(kPlacement) && HasUnchosenBooster();
  if (isOffered) FirebaseTrackings::Instance().LogEventAds("ads_show", kReportedPlacement);
  return isOffered;
}

FreeBoosterLevelSelectController::FreeBoosterLevelSelectController(LevelMap& levelSelector)
    : Button("free_booster", kSize, [this] { OnClickPlayWithFreeBoost(); }), levelSelector(levelSelector) {
  Face().Add<Image>(theme::kVideo.face, kSize);
  Face().AddAt<Image>({-44, -4}, "icons/video", Vec2(68));
  iconImage = &Face().AddAt<Image>({38, -4}, "", Vec2(80));
  Face()
      .AddAt<Image>({-20, -62}, "ui/tag", Vec2{140, 48})
      .AddAt<Label>({-6, 0}, Tr("free"), theme::kCaption.Sized(26), Vec2{100, 38});
}

Routine FreeBoosterLevelSelectController::RandomIcon() {
  while (true) {
    iconImage->SetPicture(RewardPicture(kLevelBoosters[Flourish().Range(0, kCycledIcons)]));
    co_await Seconds(0.4f);
  }
}

void FreeBoosterLevelSelectController::OnClickPlayWithFreeBoost() {
  // Asked before the video, so that nobody watches one with no energy left to play.
  if (EnergyController::IsOutOfEnergy()) return EnergyController::OpenBuyEnergyPanel();
  AdsController::Instance().ShowVideoReward(Guard([this] { OnEarnAdsReward(); }), Guard([this] { OnAdsClose(); }),
                                            kReportedPlacement);
  // For every request, whether a video was there to be watched or not.
  FirebaseTrackings::Instance().LogEventAds("ads_viewed", kReportedPlacement);
}

void FreeBoosterLevelSelectController::OnEarnAdsReward() {
  // Counted against the placement as every rewarded video is, so that its quota and cooldown hold.
  AdsController::Instance().OnWatchAdsCompleted(kPlacement);
  canEarnReward = true;
}

void FreeBoosterLevelSelectController::OnAdsClose() {
  // Reading the flag also clears it: one reward opens one roulette, and a video closed without a
  // reward does nothing.
  if (!std::exchange(canEarnReward, false)) return;
  // The player may have chosen the last booster since the offer was made. The roulette could not
  // end then, so the level starts without a draw.
  if (!HasUnchosenBooster()) return levelSelector.OnClickPlay();
  ShowPopup<FreeBoostPanelController>(Guard([this] { levelSelector.OnClickPlay(); }));
}

}  // namespace dravola
