#include "game/shop/piggy/piggy_bank_btn_controller.h"

#include "game/foundation/player/data_controller.h"
#include "game/shop/piggy/full_piggy_bank_panel_controller.h"
#include "game/shop/piggy/piggy_bank.h"
#include "game/shop/piggy/piggy_bank_panel_controller.h"
#include "game/shop/store/iap_silent_processer.h"
#include "game/ui/menu_host.h"
#include "platform/settings.h"

namespace dravola {
namespace {

constexpr LevelId kShowingLevel{1, 7};
constexpr int kIntroductionId = 209;
constexpr float kPause = 0.2f;
constexpr Vec2 kGaugeHole{720, 220};

void OpenPanel() { ShowPopup<PiggyBankPanelController>(false); }

}  // namespace

PiggyBankBtnController::PiggyBankBtnController()
    : piggyBankBtn(Add<SideButton>("piggy", "icons/piggy", Text(), OpenPanel)),
      progressImg(piggyBankBtn.Face().AddAt<ProgressBar>({0, 54}, Vec2{136, 38}, "ui/bar_red")) {
  Sway(piggyBankBtn.icon, 4, 2.6f);
  IAPSilentProcesser::Instance().granted.Connect(*this, [this](const std::string&, const Reward&) {
    if (DataController::Instance().PbRuby() == 0) SetupData();
  });
  SetupData();
}

void PiggyBankBtnController::SetupData() {
  SettlePiggyCycle();
  DataController& data = DataController::Instance();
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
  data.GetTutorialData().push_back(kIntroductionId);
  data.SaveData(true);
  Run(Introduce());
}

// Scaled time stands still under a hint, so each wait also waits for the hint's tap.
Routine PiggyBankBtnController::Introduce() {
  UIController::Instance().SetCanBack(false);
  auto& tapGuard = ActiveScene().Add<Veil>();
  tapGuard.SetDepth(theme::kHintDepth - 1);
  piggyBankBtn.SetActive(true);
  co_await Seconds(kPause);
  ShowHint(Spotlight::At(piggyBankBtn), Tr("piggy_hint_meet"), Spotlight::Takes::TapAnywhere);
  co_await Seconds(kPause);
  ShowHint(Spotlight::At(piggyBankBtn), Tr("piggy_hint_open"), Spotlight::Takes::TapInHole);
  co_await Seconds(kPause);
  auto& panel = ShowPopup<PiggyBankPanelController>(false);
  co_await Seconds(kPause);
  ShowHint(Spotlight::At(panel.Bar(), kGaugeHole), Tr("piggy_hint_break"), Spotlight::Takes::TapAnywhere);
  co_await Seconds(kPause);
  tapGuard.Destroy();
  UIController::Instance().SetCanBack(true);
  SetupData();
}

void PiggyBankBtnController::ShowHint(Spotlight::Aim aim, Text sentence, Spotlight::Takes takes) {
  Time::SetScale(0);
  const auto goOn = Guard([this] {
    Time::SetScale(1);
    tutorialGo->Destroy();
  });
  auto& spotlight = ActiveScene().Add<Spotlight>(std::move(aim), std::move(sentence), takes, goOn);
  spotlight.lost.Connect(spotlight, goOn);
  tutorialGo = &spotlight;
}

bool PiggyBankBtnController::ShowFullPiggyPanelIfDue() {
  if (!TakeFullPiggyCelebration()) return false;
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
