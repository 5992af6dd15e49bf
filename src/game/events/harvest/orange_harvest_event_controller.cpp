/*
 * Ties the stored run to a menu button, its introduction, the panel and the reward of a box. A box
 * is paid in a fixed order: OpenPackPanel shows it opening, OnPanelClosed stores the claim
 * together with the debt, and OnBoxPaid looks for what comes next. isCelebrating stays true from
 * the first of these steps to the last. When nothing more is to be shown, ContinuePopupChain hands
 * control back to the menu.
 */
#include "game/events/harvest/orange_harvest_event_controller.h"

#include "game/events/event_guide.h"
#include "game/events/harvest/harvest_look.h"
#include "game/events/harvest/harvest_run.h"
#include "game/events/harvest/orange_harvest_panel_controller.h"
#include "game/shop/piggy/piggy_bank.h"
#include "game/shop/piggy/piggy_bank_btn_controller.h"
#include "game/ui/menu_host.h"
#include "game/ui/progress_bar.h"
#include "game/wallet/reward_panel_controller.h"

namespace dravola {
namespace {

constexpr StoredInt kWaitsForPiggy{PiggyBankBtnController::kHarvestWaitsKey};

}  // namespace

OrangeHarvestEventController::OrangeHarvestEventController()
    : ohBtn(Add<SideButton>("orange_harvest", "harvest/emblem", Text(), [this] { OpenPackPanel(); })),
      prgImg(ohBtn.Face().AddAt<ProgressBar>({-146, 22}, Vec2{130, 38})),
      imgBoxReward(ohBtn.Face().AddAt<Image>({-216, 16}, "", Vec2(66))),
      skeWaterBtn(ohBtn.Face().AddAt<Image>({-132, -36}, "", Vec2{108, 78})) {
  Sway(ohBtn.icon, 4, 2.4f);
  ohBtn.ShowCountdown([] { return harvest::kRunEnd.SecondsLeft(); }, HarvestClock);
  // The order counts: a run whose time is up is ended first, so CheckCountLevelLose gives it no
  // new lives, and the button is then filled from the settled numbers.
  CheckDoneEvent();
  harvest::CheckCountLevelLose();
  FillButtonPreLevelPlay();
}

void OrangeHarvestEventController::Start() {
  if (!ohBtn.IsActiveSelf() || CheckClaimRewardPreCountLevel()) return;
  // A box that waits for the piggy bank holds the loss lesson back too.
  if (harvest::kFirstLossLesson.Get() == kLessonDue && !harvest::CanClaimBox()) OpenPackPanel();
}

void OrangeHarvestEventController::Update() {
  // The introduction points at the button, so the button stays while that is showing.
  if (ohBtn.IsActiveSelf() && !introduction && harvest::kRunEnd.HasPassed()) ohBtn.SetActive(false);
}

void OrangeHarvestEventController::CheckDoneEvent() { ohBtn.SetActive(harvest::SettleRun()); }

void OrangeHarvestEventController::FillButtonPreLevelPlay() {
  const auto [done, length] = harvest::NextStretch();
  prgImg.SetCount(done, length);
  imgBoxReward.SetPicture(harvest::BoxPicture(std::min(harvest::BoxesClaimed(), harvest::kBoxes - 1)));
  skeWaterBtn.SetPicture(harvest::CanPicture(harvest::IsRunning() ? harvest::Lives() : harvest::kFullLives));
  ohBtn.SetAlert(harvest::CanClaimBox());
}

bool OrangeHarvestEventController::IsShowing() const {
  return isCelebrating || FindOpenPopup<OrangeHarvestPanelController>() != nullptr;
}

bool OrangeHarvestEventController::IntroduceIfDue() {
  if (!harvest::IsIntroductionDue()) return false;
  // The introduction is due until Join, so a second call while it shows must not start the clock
  // again.
  if (introduction) return true;
  harvest::StartRun();
  ohBtn.SetActive(true);
  const EventTutorial::Step step{Spotlight::At(ohBtn), Tr("harvest_introduction"), Spotlight::Takes::TapInHole};
  introduction = ActiveScene().Add<EventTutorial>(std::vector{step}, Guard([this] {
                                                    harvest::Join();
                                                    OpenPackPanel();
                                                  }));
  return true;
}

bool OrangeHarvestEventController::CheckClaimRewardPreCountLevel() {
  // A piggy bank that has just filled is celebrated first. Its panel asks again when it closes.
  if (IsFullPiggyCelebrationDue() && kWaitsForPiggy.Get() == 0) {
    // The stored mark lets a later call through, so the box is put off and not lost.
    kWaitsForPiggy.Set(1);
    return false;
  }
  if (!harvest::CanClaimBox()) return false;
  OpenPackPanel();
  return true;
}

void OrangeHarvestEventController::OpenPackPanel() {
  if (FindOpenPopup<OrangeHarvestPanelController>() != nullptr) return;
  // This is also true for the grown grove, when all boxes are claimed and none is left to open.
  isCelebrating = harvest::CanClaimBox() || harvest::BoxesClaimed() == harvest::kBoxes;
  MenuHost::Instance().isOpenEventPanel = true;
  auto& panel = ShowPopup<OrangeHarvestPanelController>();
  panel.closed.Connect(*this, [this, &panel] { OnPanelClosed(panel.OpensBox()); });
}

void OrangeHarvestEventController::OnPanelClosed(bool hasOpenedBox) {
  if (!hasOpenedBox) {
    isCelebrating = false;
    CheckDoneEvent();
    MenuHost::Instance().ContinuePopupChain();
    return;
  }
  // The box is struck off as its reward is owed, in the same save: a game that stops before the claim pays it at
  // the next start, and never opens the box again.
  const int box = harvest::BoxesClaimed();
  // The rubies are drawn at random, so the draw is made once, and the same reward is owed and
  // shown. The box's number is read before MarkClaimed raises it.
  Reward reward = harvest::DrawReward(box);
  const int owed = RewardPanelController::Owe(reward, harvest::MarkClaimed(box));
  RewardPanelController::ShowOwed(owed, std::move(reward), false, "", Guard([this] { OnBoxPaid(); }));
}

void OrangeHarvestEventController::OnBoxPaid() {
  isCelebrating = false;
  CheckDoneEvent();
  FillButtonPreLevelPlay();
  // After the last box the panel opens once more for the grown grove. It closes without a box, and
  // OnPanelClosed then continues the chain. After an earlier box, the wins may already reach the
  // next one.
  if (harvest::Finish()) return OpenPackPanel();
  if (!CheckClaimRewardPreCountLevel()) MenuHost::Instance().ContinuePopupChain();
}

}  // namespace dravola
