// The menu's quest button, which appears when the quests are unlocked, and the hint that points it out once.
#pragma once

#include <optional>

#include "game/ui/side_button.h"

namespace dravola {

class QuestMenuController : public Node {
 public:
  QuestMenuController();

  // Starts the quests and shows the button, if they are unlocked by now.
  void DisplayQuestIcon();
  // Answers whether the hint is due. It shows once nothing covers the button, and only then counts as seen.
  bool DisplayQuestTutorial();

 private:
  void Start() override;
  void RefreshDots();
  void OnClickQuestBtn();
  Routine PointAtButton();

  SideButton& questBtn;
  Node& newQuestNoti;
  // When the button last opened the panel, or tried to; a press within half a second of it is ignored.
  std::optional<double> clickTimeStamp;
  bool isHintDue = false;
};

}  // namespace dravola
