/*
 * Shows the update pop-up when the version check, the prompt's own switch and a stored flag all
 * agree. Its one action button opens the store page and leaves the pop-up open.
 */
#include "game/menu/feedback/update_version_panel.h"

#include "game/foundation/player/data_controller.h"
#include "game/foundation/player/player_classify_controller.h"
#include "game/menu/feedback/links.h"
#include "platform/settings.h"

namespace dravola {

void UpdateVersionPanel::ShowIfDue() {
  const NewUpdateData& prompt = PlayerClassifyController::Instance().newUpdateData;
  Settings& settings = Settings::Instance();
  if (!DataController::Instance().CheckVersion() || !prompt.show || settings.GetInt(stored::kFirstPlay) != 1) return;
  // The flag is spent before the pop-up is built, so a second call returns early. When one of the
  // conditions fails it keeps its value, and a later call can still show the prompt.
  settings.SetInt(stored::kFirstPlay, 0);
  ShowPopup<UpdateVersionPanel>(prompt.obligatory);
}

UpdateVersionPanel::UpdateVersionPanel(bool obligatory)
    : Popup("update", UIType::UpdatePanel, Tr("update_title"), {1140, 600}) {
  closeSeconds = 0.4f;
  if (!obligatory) AddCloseButton();
  AddRays(Body(), {-300, 10}, 440);
  Bob(Body().AddAt<Image>({-300, 10}, "notices/fresh_dish"), 6);
  Body().AddAt<Label>({200, 10}, Tr("update_message"), theme::kBody, Vec2{560, 300});
  Throb(AddButton("store", Tr("update_now"), theme::kGo, OpenStorePage), 0.03f);
}

}  // namespace dravola
