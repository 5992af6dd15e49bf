// The energy pop-up, for the menu and a level's end panels alike: a full bar for rubies, or one point for a video.
// When the rubies are short it raises Wallet::rubiesWanted and stays open.
#pragma once

#include "game/ui/popup.h"

namespace dravola {

class EnergyPanelController : public Popup {
 public:
  static constexpr int kRefillCost = 40;

  // `onBuyCallback` runs after a refill or a video's point.
  static EnergyPanelController& Spawn(std::function<void()> onBuyCallback = {});

  explicit EnergyPanelController(std::function<void()> onBuyCallback);

  void OnClickBuyEnergy();
  void OnClickShowVideo();

 private:
  void Update() override;
  TextButton& AddOffer(float x, std::string_view picture, Text gain, std::string buttonName, Text price,
                       theme::ButtonLook look, std::function<void()> action);
  void OnVideoWatched();
  void Complete(int pointsBefore);

  std::function<void()> onBuyCompleted;
  std::vector<Node*> bolts;
  TextButton* refillBtn = nullptr;
  TextButton* videoRewardBtn = nullptr;
};

}  // namespace dravola
