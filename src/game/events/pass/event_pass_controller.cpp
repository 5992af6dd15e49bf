/*
 * Drives the pass's menu button: its clock, its dot and whether it shows. The introduction starts
 * the season's clock, and the tap on it joins the season and opens the panel. CheckDoneEvent and
 * CheckNoti bring the button up to date, first in the constructor and later when the clock, a
 * purchase or the panel gives cause.
 */
#include "game/events/pass/event_pass_controller.h"

#include <fmt/format.h>

#include "game/events/event_guide.h"
#include "game/events/pass/event_pass_panel_controller.h"
#include "game/events/pass/pass_season.h"
#include "game/online/analytics/firebase_trackings.h"
#include "game/shop/store/iap_silent_processer.h"
#include "game/wallet/reward_flights.h"

namespace dravola {
namespace {

// The smaller unit is cut off, not rounded: 7199 seconds give 01h and 59m.
Text ButtonClock(int seconds, std::string_view gap) {
  if (seconds >= 86400) return fmt::format(" {:02}d{}{:02}h", seconds / 86400, gap, seconds / 3600 % 24);
  if (seconds >= 3600) return fmt::format(" {:02}h{}{:02}m", seconds / 3600, gap, seconds / 60 % 60);
  return fmt::format(" {:02}m{}{:02}s", seconds / 60 % 60, gap, seconds % 60);
}

double SeasonLeft() { return event_pass::kSeasonEnd.SecondsLeft(); }

}  // namespace

Text SeasonClock(int seconds) { return ButtonClock(seconds, " "); }
Text IntroductionClock(int seconds) { return ButtonClock(seconds, ""); }

EventPassController::EventPassController()
    : epBtn(Add<SideButton>("event_pass", "pass/emblem", Text(), [this] { OnClickOpenPanel(); })) {
  epBtn.icon.Add<FlightTarget>(FlightTarget::kEventPass);
  Sway(epBtn.icon, 4, 2.8f);
  epBtn.ShowCountdown(SeasonLeft, SeasonClock);
  // A purchase can change what there is to claim, so the dot is checked again.
  IAPSilentProcesser::Instance().granted.Connect(*this, [this](const std::string&, const Reward&) { CheckNoti(); });
  CheckDoneEvent();
  CheckNoti();
}

void EventPassController::Update() {
  // The button is left alone while the introduction points at it.
  if (epBtn.IsActiveSelf() && !introduction && event_pass::kSeasonEnd.HasPassed()) CheckDoneEvent();
}

void EventPassController::CheckDoneEvent() {
  epBtn.SetActive(event_pass::SettleSeason());
  event_pass::RevertEnergyCap();
}

void EventPassController::CheckNoti() { epBtn.SetAlert(event_pass::AlertAfterCheck(epBtn.HasAlert())); }

bool EventPassController::IntroduceIfDue() {
  if (!event_pass::IsIntroductionDue()) return false;
  // A call while the introduction is showing must not start the season's clock again.
  if (introduction) return true;
  // The season's end is set before the button shows, as its countdown reads it.
  event_pass::StartSeason();
  epBtn.SetActive(true);
  epBtn.ShowCountdown(SeasonLeft, IntroductionClock);
  const EventTutorial::Step step{Spotlight::At(epBtn), Tr("pass_introduction"), Spotlight::Takes::TapInHole};
  introduction = ActiveScene().Add<EventTutorial>(std::vector{step}, Guard([this] {
                                                    event_pass::Join();
                                                    epBtn.ShowCountdown(SeasonLeft, SeasonClock);
                                                    OpenPackPanel();
                                                    CheckDoneEvent();
                                                  }));
  return true;
}

void EventPassController::OnClickOpenPanel() {
  if (FindOpenPopup<EventPassPanelController>() != nullptr) return;
  // Taps alone are logged here, since the introduction goes straight to OpenPackPanel.
  FirebaseTrackings::Instance().LogEventPassTapToButton();
  OpenPackPanel();
}

void EventPassController::OpenPackPanel() {
  auto& panel = ShowPopup<EventPassPanelController>();
  panel.rewardClaimed.Connect(*this, [this] { CheckNoti(); });
  panel.hidden.Connect(*this, [this] {
    CheckDoneEvent();
    CheckNoti();
  });
  // The panel's constructor unlocks the tiers that have been reached, which can bring new rewards
  // to claim.
  CheckNoti();
}

}  // namespace dravola
