// The full-screen house adverts: an image, and a rewarded video. The game is frozen while one shows.
#pragma once

#include "game/online/adverts/house/creative_link.h"
#include "game/ui/popup.h"
#include "platform/media.h"

namespace dravola {

class HouseAdvertView : public Popup {
 public:
  // The back key closes it only once its close button shows.
  void OnHide() override;

 protected:
  HouseAdvertView(const AdsElement& creative, std::function<void()> onClose);

  void OnOpen() override;
  void ShowCloseButton();
  // The call to action, on the frame's bottom edge: it opens the advert's link.
  void ShowInstallButton();

  bool isClosable = false;
  Vec2 screenSize;  // landscape or portrait, by the creative's type
  CreativeLink& link;
  Image& screen;
};

class ZarnInterstitialAds : public HouseAdvertView {
 public:
  ZarnInterstitialAds(const AdsElement& creative, std::function<void()> onClose);
};

class ZarnVideoAds : public HouseAdvertView {
 public:
  // It can be closed only once the countdown is over, and then pays its reward.
  ZarnVideoAds(const AdsElement& creative, std::function<void()> onReward, std::function<void()> onClose);

 private:
  void Start() override;
  void Update() override;
  Routine DelayEnableBtn();

  std::unique_ptr<Video> video;
  std::shared_ptr<const Bitmap> frame;
  double playTime = 0;
};

}  // namespace dravola
