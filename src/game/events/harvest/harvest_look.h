// The names of the harvest's pictures that follow a number.
#pragma once

#include <string>

namespace dravola::harvest {

inline std::string BoxPicture(int box, bool isOpen = false) {
  return "harvest/box_" + std::to_string(box) + (isOpen ? "_open" : "");
}

// The watering can shows a drop for each life.
inline std::string CanPicture(int lives) { return "harvest/can_" + std::to_string(lives); }

}  // namespace dravola::harvest
