// The frame of a stand-in's screen. Like the phone's own sheet that it stands for, it lies above the whole game,
// outlives scenes and takes the back key; and it says that it is a stand-in.
#pragma once

#include "game/ui/popup.h"

namespace dravola {

class StandInSheet : public Popup {
 public:
  template <class Sheet, class... Args>
  static Sheet& Show(Args&&... args) {
    return Stage::Instance().Services().Add<Sheet>(std::forward<Args>(args)...);
  }

 protected:
  // `disclaimer` says what the sheet stands in for.
  StandInSheet(std::string name, Text title, Vec2 size, Text disclaimer);
};

}  // namespace dravola
