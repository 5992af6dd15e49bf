/*
 * Builds the confirmation and hands a yes to DatabaseController, which answers later. The pop-up
 * does not close on a yes, so it is still there to show the message if the deletion fails, and the
 * player can try again.
 */
#include "game/online/cloud/clear_all_data_controller.h"

#include "game/online/cloud/database_controller.h"
#include "game/online/no_internet_panel.h"
#include "game/ui/item_message_panel.h"
#include "platform/device.h"

namespace dravola {

ClearAllDataController::ClearAllDataController()
    : Popup("delete_account", UIType::none, Tr("delete_account_title"), {1160, 600}) {
  closeSeconds = 0.4f;
  Sway(Body().AddAt<Image>({-310, 14}, "online/cloud_delete"), 2, 1.2f);
  Body().AddAt<Label>({200, 10}, Tr("delete_account_warning"), theme::kBody, Vec2{580, 330});
  AddButton("yes", Tr("delete_account_confirm"), theme::kStop, OnClickYes).SetIcon("icons/trash");
  AddButton("no", Tr("delete_account_keep"), theme::kGo, [this] { Close(); });
  DatabaseController::Instance().deletionFailed.Connect(
      *this, [] { ItemMessagePanel::Show(Tr("delete_account_failed"), "online/cloud_offline"); });
}

void ClearAllDataController::OnClickYes() {
  // DeleteAccount puts up a loading overlay until the cloud store answers, so a player who is
  // offline is told beforehand.
  if (Device::Instance().IsOnline()) {
    DatabaseController::Instance().DeleteAccount();
  } else {
    ShowPopup<NoInternetPanel>();
  }
}

}  // namespace dravola
