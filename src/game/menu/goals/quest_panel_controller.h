// The daily quests' pop-up: the three quests, the time to the next draw, and the chest for finishing them all.
#pragma once

#include "game/ui/popup.h"
#include "game/ui/progress_bar.h"

namespace dravola {

class QuestElementController;

class QuestPanelController : public Popup {
 public:
  QuestPanelController();

 private:
  void UpdatePanelDisplay();
  void OnClickClaim();

  std::vector<QuestElementController*> rows;
  Label* questTittle;
  Image* rays;
  Image* giftBox;
  ProgressBar* progress;
  Label* guideText;
  TextButton* claimBtn;
  Image* tick;
};

}  // namespace dravola
