// A creative's link. A click counts once the player has been away and is back.
#pragma once

#include "engine/scene/node.h"
#include "game/online/adverts/house/campaigns.h"

namespace dravola {

class CreativeLink : public Node {
 public:
  explicit CreativeLink(AdsElement creative);

  void OnClickAds();

 private:
  AdsElement adsData;
  bool shouldUpdateAdsStatus = false;
};

}  // namespace dravola
