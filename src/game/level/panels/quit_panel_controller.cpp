/*
 * Builds a plea pop-up whose stay button only closes it, while confirm goes through OnClickQuit.
 */
#include "game/level/panels/quit_panel_controller.h"

#include "game/level/panels/chef_scenes.h"

namespace dravola {

QuitPanelController::QuitPanelController() : Popup("quit", UIType::ForceQuit, Tr("quit_title"), kPleaBoardSize) {
  AddPlea(Body(), "level/door", Tr("quit_question"));
  AddButton("confirm", Tr("quit_confirm"), theme::kStop, [this] { OnClickQuit(); });
  AddButton("stay", Tr("level_stay"), theme::kGo, [this] { Close(); });
  AddCloseButton();
}

void QuitPanelController::OnClickQuit() {
  // Puts time back to its normal rate before the stage is asked to quit.
  Time::SetScale(1);
  Stage::Instance().Quit();
}

}  // namespace dravola
