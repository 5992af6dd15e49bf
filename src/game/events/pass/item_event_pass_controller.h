// One stop on the pass's tracks: a tier with its gold and its free reward, or the chest at the end.
#pragma once

#include "engine/core/signal.h"
#include "game/events/pass/pass_season.h"
#include "game/ui/button.h"

namespace dravola {

class ItemEventPassController : public Node {
 public:
  static constexpr float kWidth = 236;
  static constexpr float kChestWidth = 440;
  // From the rail to the middle of either track.
  static constexpr float kTrackOffset = 150;

  explicit ItemEventPassController(int tier);

  // Draws it as its rewards stand now.
  void SetupData();

  // The lock on the rail marks the tier that the player is working towards.
  void ShowLock();
  void OpenLock();
  // The gold pass has been bought.
  void OpenGoldLock();

  Signal<> claimed;
  Signal<> goldPassWanted;

 private:
  void AddMilestone();
  void AddCard(event_pass::Track track);
  void AddChest();
  void OnTapReward(event_pass::Track track, Node& card);
  void Claim(event_pass::Track track);

  int countRw;
  Node& content;
  Image& goLockReward;
  Handle<Image> goLockedVip;
};

}  // namespace dravola
