// The three panels of a rescue offer. Each answers once, however fast the taps.
#pragma once

#include "game/level/rescue/end_game_item_panel.h"
#include "game/ui/popup.h"

namespace dravola {

// The first time that an item is needed, the player is given three, and the offer is made again. The back key
// does nothing over it.
class FreeItemPanel : public Popup {
 public:
  FreeItemPanel(EndGameItemPanel& chooser, const RescueOffer& offer);

  void OnClickClaimFreeItem();
  void OnHide() override {}

 private:
  EndGameItemPanel& chooser;
  RescueOffer offer;
};

// An offer that can be turned down, with the close button or the back key.
class RescuePanel : public Popup {
 public:
  void OnClickClose();
  void OnHide() override { OnClickClose(); }

 protected:
  RescuePanel(std::string name, UIType type, Vec2 size, EndGameItemPanel& chooser, const RescueOffer& offer);

  void Accept(RescueStrength strength);

  EndGameItemPanel& chooser;
  RescueOffer offer;
};

// For a player who owns the item, when there is no video to be had.
class UseItemPanel : public RescuePanel {
 public:
  UseItemPanel(EndGameItemPanel& chooser, const RescueOffer& offer);

  void OnClickUseItem() { Accept(RescueStrength::Item); }
};

// The item, owned or bought on the spot, or a video for less.
class BuyOrWatchAdsItemPanel : public RescuePanel {
 public:
  BuyOrWatchAdsItemPanel(EndGameItemPanel& chooser, const RescueOffer& offer);

  void OnClickBuyAndUseItem();
  void UseItem();
  void OnClickWatchAds();

 private:
  void Update() override;
  void OnVideoWatched();

  TextButton& useItemBtn;
  TextButton& buyItemBtn;
};

}  // namespace dravola
