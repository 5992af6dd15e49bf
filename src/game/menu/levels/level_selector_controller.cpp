/*
 * Fits the shared level map to an ordinary restaurant. The constructor adds a booster offer and an
 * advice button to the level details, then lays the trail. Each selection reads the level's
 * progress afresh and sets Play and both extras from it. Opening the key box lays the trail again
 * for the next step, or raises lastBoxOpened when there is none.
 */
#include "game/menu/levels/level_selector_controller.h"

#include "game/foundation/player/data_controller.h"
#include "game/menu/levels/detail/free_booster_level_select_controller.h"
#include "game/menu/levels/detail/level_select_helper.h"
#include "game/menu/levels/map/key_box_btn_controller.h"
#include "game/menu/restaurant/page_layout.h"
#include "game/ui/motion.h"

namespace dravola {
namespace {

// With the video's offer beside it, Play moves over.
constexpr Vec2 kOfferPlace = page::kMainButton - Vec2{216, 0};
constexpr Vec2 kPlayBesideOffer = page::kMainButton + Vec2{96, 0};

}  // namespace

LevelSelectorController::LevelSelectorController(int chapter)
    : LevelMap(chapter, {.slowestScroll = 600, .loadDelay = 0.1f}),
      playBtnWithAds(Detail().AddAt<FreeBoosterLevelSelectController>(kOfferPlace, *this)),
      helperBtn(Detail().AddAt<PictureButton>(page::kHeading + Vec2{-250, 4}, "advice", "restaurant/advice", Vec2(96),
                                              [this] { LevelSelectHelper::OpenHelperPanel(*this); })) {
  if (DataController::Instance().ExtraJobData.GetExtraJobId(chapter) != ExtraJobData::kNoExtraJob) {
    const Vec2 corner = page::kListCentre + page::kListSize / 2.f * Vec2{-1, 1};
    AddAt<RoundButton>(corner + Vec2{10, -4}, "extra_job", "restaurant/extra_job", theme::kNeutral,
                       [this] { OnFindExtraJob(); });
  }
  // Not before this constructor: while LevelMap's own runs, a virtual call cannot reach the Plan
  // and AddBox overrides here.
  Build();
}

KeyBox& LevelSelectorController::AddBox(Node& trail, const MapPlan& plan) {
  return trail.Add<KeyBoxBtnController>(*this, plan);
}

void LevelSelectorController::ShowDetailLevel(LevelId level) {
  DataController& data = DataController::Instance();
  // All stars close a level unless it is the extra job: two stars leave Play on, three turn it
  // off, and three on the extra job turn it on again, without a booster offer.
  const bool isFinished = data.GetLevelState(chapter, level.level) == kMaxStars;
  const bool isExtraJob = isFinished && data.ExtraJobData.IsExtraJob(chapter, level.level);
  const bool isPlayable = !isFinished || isExtraJob;
  const bool offersBooster = !isFinished && FreeBoosterLevelSelectController::Offer(level);
  Detail().SetPlayable(isPlayable);
  if (isExtraJob) Detail().ShowExtraJob();
  // Set on each selection, since the same Play button serves every level and would otherwise stay
  // moved over.
  Detail().PlayBtn().position = offersBooster ? kPlayBesideOffer : page::kMainButton;
  playBtnWithAds.SetActive(offersBooster);
  helperBtn.SetActive(isPlayable && LevelSelectHelper::HasAdvice());
}

void LevelSelectorController::FocusCurrentLevel() { FocusLevel(DataController::Instance().GetFocusKeyLevel(chapter)); }

bool LevelSelectorController::SelectKeyLevel() {
  LevelBtnController* levelBtn = GetLevelBtn(DataController::Instance().GetFocusKeyLevel(chapter));
  if (levelBtn) levelBtn->OnSelectLevel();
  return levelBtn != nullptr;
}

void LevelSelectorController::OnFindExtraJob() {
  DataController& data = DataController::Instance();
  const int job = data.ExtraJobData.GetExtraJobId(chapter);
  // A job further on than the highest level won cannot be selected yet, so the player is led to
  // the missing key, or to the box when the map does not show that level.
  if (data.GetHighestLevel(chapter) >= job) {
    if (LevelBtnController* levelBtn = GetLevelBtn(job)) levelBtn->OnSelectLevel();
  } else if (!SelectKeyLevel() && Box()) {
    FocusBoxKey();
    Box()->OnClickBox();
  }
}

void LevelSelectorController::OnClickOpenLevelBox() {
  if (LevelStep::Of(chapter).IsLast()) {
    lastBoxOpened.Raise();
  } else {
    Build();
  }
}

}  // namespace dravola
