// The frame of the timed offers: a coloured board with an illustration on its left and the goods on its right.
#pragma once

#include "game/ui/popup.h"

namespace dravola {

struct OfferLook {
  std::string picture;
  Color board;
  Color ribbon;
};

class OfferPanel : public Popup {
 protected:
  static constexpr Vec2 kGoodsCentre{290, 14};
  // On the illustration's lower edge.
  static constexpr Vec2 kClockPlace{-462, 312};

  OfferPanel(std::string name, UIType type, Text title, const OfferLook& look);
};

}  // namespace dravola
