// The pass's panel: its two tracks of rewards, and a bar that replays the progress made since the last visit.
#pragma once

#include "engine/widgets/scroll_view.h"
#include "game/ui/popup.h"

namespace dravola {

class ItemEventPassController;
class ProgressBar;

class EventPassPanelController : public Popup {
 public:
  EventPassPanelController();

  void OnHide() override;
  // The gold pass's offer.
  void OpenPackPanel();

  Signal<> rewardClaimed;
  // The player closed it; the end of the season closes it without this.
  Signal<> hidden;

 private:
  void Start() override;
  void Update() override;

  void AddHeader();
  void AddTracks();
  void ShowGoldPassOwned();
  void OnGoldPassBought();
  void Explain();

  Routine SetFill();
  // Fills the bar from empty to `tickets` of the tier's.
  Routine FillPrgImg(int tier, int tickets);
  void ShowTier(int tier, int tickets);
  void ShowTrackFinished();
  float OffsetOf(int tier) const;

  int demLevelReward = 0;  // the tiers reached
  ScrollView* tracks = nullptr;
  std::vector<ItemEventPassController*> EventPassItems;
  ProgressBar* prgImg = nullptr;
  Image* badge = nullptr;
  TextButton* btnOpenGoldPassPanel = nullptr;
  Node* txtOpenedGoldPassPanel = nullptr;
};

}  // namespace dravola
