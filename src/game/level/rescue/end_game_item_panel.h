// Makes a level's rescue offers. For each it chooses the panel, and passes on the player's one answer.
#pragma once

#include "engine/core/signal.h"
#include "game/level/rescue/rescue_offer.h"

namespace dravola {

class EndGameItemPanel : public Node {
 public:
  // The placement of the rescue's rewarded video.
  static constexpr char kAdsName[] = "itemReward";

  EndGameItemPanel();

  void Init(const RescueOffer& offer);

  // For the panels. An item is taken from the stock; a video takes nothing.
  void Accept(const RescueOffer& offer, RescueStrength strength);

  Signal<int /*itemId*/, int /*amount*/> accepted;
  Signal<> declined;

  // A level has one video at most, and none once the panel that offers it has been used.
  bool hasWatchAds = false;

 private:
  bool canShowAdsName;
};

}  // namespace dravola
