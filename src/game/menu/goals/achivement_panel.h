// The achievements' pop-up: a scrolling list with those that can be claimed first and the finished ones last.
#pragma once

#include "engine/widgets/scroll_view.h"
#include "game/ui/popup.h"

namespace dravola {

class ItemAchivement;

class AchivementPanel : public Popup {
 public:
  AchivementPanel();

 private:
  void SortRows(float seconds);

  std::vector<ItemAchivement*> itemAchivements;
};

}  // namespace dravola
