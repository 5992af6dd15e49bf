// Two ways to be rid of interstitial adverts: a video that pauses them, or the purchase that removes them for good.
#pragma once

#include "game/ui/popup.h"

namespace dravola {

class NoAdsPanelController : public Popup {
 public:
  // Whether the menu shows its no-ads button.
  static bool IsOnOffer();

  NoAdsPanelController();

  // The offer was taken, either way.
  Signal<> taken;

 private:
  void OnOpen() override;
  Node& AddOffer(float x, std::string_view picture, Text caption);
  void OnClickVideoAds();
  void OnEarnReward();
  // The store has removed the adverts and saved. The pop-up stays open.
  void OnClickBuyNoInterstitialAds();

  Node& buyBtn;
  bool offersVideo = false;
};

}  // namespace dravola
