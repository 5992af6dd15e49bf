/*
 * Takes each advert unit through its states, with a tip card as the advert. `Load` and `Show`
 * change the state at once, while the outcome goes through `ReportSoon`, which updates the state
 * just before raising the event. A listener that calls `Load` on hearing `Hidden` thus finds the
 * unit empty.
 */
#include "hosts/standins/tip_adverts.h"

#include "hosts/standins/tip_card.h"

namespace dravola {

using Kind = AdEvent::Kind;

void TipAdverts::Initialise() {
  After(0, [this] { initialised.Raise(); }).Real();
}

void TipAdverts::Load(AdUnit unit) {
  // A unit that is loading, ready or showing ignores the call, and no event follows.
  if (states[unit] != State::Empty) return;
  states[unit] = State::Loading;
  ReportSoon(failsToLoad ? AdEvent{unit, Kind::LoadFailed, "No fill"} : AdEvent{unit, Kind::Loaded});
}

// One advert at a time: while a card is up, the other unit waits.
bool TipAdverts::IsReady(AdUnit unit) const {
  const AdUnit other = unit == AdUnit::Rewarded ? AdUnit::Interstitial : AdUnit::Rewarded;
  return states.at(unit) == State::Ready && states.at(other) != State::Showing;
}

void TipAdverts::Show(AdUnit unit) {
  // Must be read before the state changes, since `IsReady` requires `Ready`.
  const bool canShow = IsReady(unit) && !failsToShow;
  states[unit] = State::Showing;
  if (!canShow) return ReportSoon({unit, Kind::DisplayFailed, "Cannot display"});

  auto& card = StandInSheet::Show<TipCard>(cardsShown++, unit == AdUnit::Rewarded);
  ReportSoon({unit, Kind::Displayed});
  card.clicked.Connect(*this, [this, unit] { ReportSoon({unit, Kind::Clicked}); });
  card.closed.Connect(*this, [this, unit, &card] {
    // Only a rewarded card can earn, so the format below is fixed. Revenue and reward are posted
    // ahead of `Hidden`, which ends the show.
    if (card.IsRewardEarned()) {
      ReportSoon({unit, Kind::RevenuePaid, "", AdImpression{"cooking_tips", "tip_card", "REWARDED", revenue}});
      ReportSoon({unit, Kind::RewardReceived});
    }
    ReportSoon({unit, Kind::Hidden});
  });
}

void TipAdverts::ReportSoon(AdEvent event) {
  const auto report = [this, event = std::move(event)] {
    if (event.kind == Kind::Loaded) states[event.unit] = State::Ready;
    if (event.kind == Kind::LoadFailed || event.kind == Kind::DisplayFailed || event.kind == Kind::Hidden) {
      states[event.unit] = State::Empty;
    }
    reported.Raise(event);
  };
  After(0, report).Real();
}

}  // namespace dravola
