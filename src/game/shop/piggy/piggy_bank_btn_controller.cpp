/*
 * Shows the bank's state on a menu button and leads to its panel by a tap, by the introduction or
 * by the celebration of a full bank. SetupData redraws the button from the stored state; it runs
 * at construction, after a purchase that emptied the bank and when the introduction ends. When the
 * panel is dismissed it calls OnPanelClosed, which may release the waiting harvest and let the
 * menu's pop-ups go on.
 */
#include "game/shop/piggy/piggy_bank_btn_controller.h"

#include "game/foundation/player/data_controller.h"
#include "game/shop/piggy/full_piggy_bank_panel_controller.h"
#include "game/shop/piggy/piggy_bank.h"
#include "game/shop/piggy/piggy_bank_panel_controller.h"
#include "game/shop/store/iap_silent_processer.h"
#include "game/ui/menu_host.h"
#include "game/ui/spotlight_tour.h"
#include "platform/settings.h"

namespace dravola {
namespace {

constexpr LevelId kShowingLevel{1, 7};
constexpr int kIntroductionId = 209;
constexpr float kPause = 0.2f;
constexpr Vec2 kGaugeHole{720, 220};

void OpenPanel() { ShowPopup<PiggyBankPanelController>(false); }

using Takes = Spotlight::Takes;

// Each stops the game's time until it is tapped.
SpotlightTour::Step IntroductionStep(Spotlight::Aim aim, Text sentence, Takes takes) {
  return {.aim = std::move(aim), .sentence = std::move(sentence), .takes = takes, .delay = kPause, .stopsTime = true};
}

}  // namespace

PiggyBankBtnController::PiggyBankBtnController()
    : piggyBankBtn(Add<SideButton>("piggy", "icons/piggy", Text(), OpenPanel)),
      progressImg(piggyBankBtn.Face().AddAt<ProgressBar>({0, 54}, Vec2{136, 38}, "ui/bar_red")) {
  Sway(piggyBankBtn.icon, 4, 2.6f);
  // The handler ignores which product was granted: an empty bank is the sign that the pig was
  // broken.
  IAPSilentProcesser::Instance().granted.Connect(*this, [this](const std::string&, const Reward&) {
    if (DataController::Instance().PbRuby() == 0) SetupData();
  });
  SetupData();
}

void PiggyBankBtnController::SetupData() {
  // Settling comes first, as it may empty the bank and restart the timer, and the lines below read
  // both.
  SettlePiggyCycle();
  DataController& data = DataController::Instance();
  // A full bank whose two hours have run out is no longer offered, though its rubies are still
  // stored.
  const bool isLost = data.IsFullPB() && PiggySecondsLeft() <= 0;
  piggyBankBtn.SetActive(data.GetLevelState(kShowingLevel.chapter, kShowingLevel.level) > 0 && data.PbRuby() > 0 &&
                         !isLost);
  piggyBankBtn.SetAlert(CanBuyPiggy());
  progressImg.SetFill(PiggyFill());
  progressImg.SetActive(!data.IsFullPB());
  if (data.IsFullPB()) {
    piggyBankBtn.ShowCountdown(PiggySecondsLeft, countdown::Clock);
  } else {
    piggyBankBtn.SetCaption({});
  }
}

void PiggyBankBtnController::ShowIntroTutorialOnce() {
  DataController& data = DataController::Instance();
  if (std::ranges::count(data.GetTutorialData(), kIntroductionId) > 0) return;
  // Recorded and saved before the tour begins, so an interrupted introduction is not shown again.
  data.GetTutorialData().push_back(kIntroductionId);
  data.SaveData(true);
  Introduce();
}

// Two hints at the button, the second of which opens the panel, and a third at the panel's gauge.
void PiggyBankBtnController::Introduce() {
  // SetupData may have hidden the button, for example while the bank is empty, but the hints need
  // it on screen.
  piggyBankBtn.SetActive(true);
  const Spotlight::Aim atButton = Spotlight::At(piggyBankBtn);
  ActiveScene().Add<SpotlightTour>(std::vector{IntroductionStep(atButton, Tr("piggy_hint_meet"), Takes::TapAnywhere),
                                               IntroductionStep(atButton, Tr("piggy_hint_open"), Takes::TapInHole)},
                                   Guard([this] { IntroduceGauge(); }));
}

void PiggyBankBtnController::IntroduceGauge() {
  // Opened here and not through OpenPanel, because the spotlight needs the new panel's gauge.
  auto& panel = ShowPopup<PiggyBankPanelController>(false);
  const Spotlight::Aim atGauge = Spotlight::At(panel.Bar(), kGaugeHole);
  ActiveScene().Add<SpotlightTour>(std::vector{IntroductionStep(atGauge, Tr("piggy_hint_break"), Takes::TapAnywhere)},
                                   Guard([this] { SetupData(); }));
}

bool PiggyBankBtnController::ShowFullPiggyPanelIfDue() {
  if (!TakeFullPiggyCelebration()) return false;
  // The pig flies to where the button stands now, and OpenPanel runs once it is there.
  ActiveScene().Add<FullPiggyBankPanelController>(piggyBankBtn.WorldPosition(), OpenPanel);
  return true;
}

void PiggyBankBtnController::OnPanelClosed(bool continuesChain) {
  if (Settings::Instance().GetInt(kHarvestWaitsKey) == 1) {
    harvestCheckDue.Raise();
    Settings::Instance().SetInt(kHarvestWaitsKey, 0);
  }
  if (continuesChain && MenuHost::Exists()) After(kPause, [] { MenuHost::Instance().ContinuePopupChain(); });
}

}  // namespace dravola
