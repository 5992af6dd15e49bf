// A menu's icon for one of our other games, about 140 pixels across. Add it and leave it: it shows itself a moment
// later if there is a creative to show, and otherwise stays empty.
#pragma once

#include "engine/scene/node.h"

namespace dravola {

class ZarnAdsIcon : public Node {
 protected:
  void Start() override;

 private:
  void ShowIcon();
};

}  // namespace dravola
