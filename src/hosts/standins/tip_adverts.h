// Stands in for advert mediation: every advert is a card with a cooking tip.
#pragma once

#include <map>

#include "engine/scene/node.h"
#include "platform/ad_mediation.h"

namespace dravola {

class TipAdverts : public Node, public AdMediation {
 public:
  std::string PlatformName() const override { return "stand_in"; }
  void Initialise() override;
  void Load(AdUnit unit) override;
  bool IsReady(AdUnit unit) const override;
  void Show(AdUnit unit) override;

  // For tests.
  bool failsToLoad = false;
  bool failsToShow = false;
  double revenue = 0;

 private:
  enum class State { Empty, Loading, Ready, Showing };

  void ReportSoon(AdEvent event);

  std::map<AdUnit, State> states{{AdUnit::Interstitial, State::Empty}, {AdUnit::Rewarded, State::Empty}};
  int cardsShown = 0;
};

}  // namespace dravola
