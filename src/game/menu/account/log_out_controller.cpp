/*
 * Confirms a change of account once: ShowIfDue reads a stored mark, clears it and opens the pop-up
 * for the login type now stored.
 */
#include "game/menu/account/log_out_controller.h"

#include "game/foundation/player/stored_keys.h"
#include "game/online/cloud/database_controller.h"
#include "platform/settings.h"

namespace dravola {

bool LogOutController::IsDue() { return Settings::Instance().GetInt(kAccountStatusChangedKey) > 0; }

bool LogOutController::ShowIfDue() {
  if (!IsDue()) return false;
  Settings& settings = Settings::Instance();
  // Cleared before the pop-up opens, so that the same change is not announced again.
  settings.DeleteKey(kAccountStatusChangedKey);
  // With no stored type the default is guest, which gives the signed-out notice.
  ShowPopup<LogOutController>(settings.GetInt(stored::kLoginType, kGuestLogin) != kGuestLogin);
  return true;
}

LogOutController::LogOutController(bool signedIn)
    : Popup("account_notice", UIType::LogoutPanel, signedIn ? Tr("signed_in_title") : Tr("signed_out_title"),
            {1100, 560}) {
  auto& picture = Body().AddAt<Image>({-300, 10}, signedIn ? "online/cloud" : "online/device", Vec2(290));
  PopIn(picture.AddAt<Image>({90, 80}, "icons/tick", Vec2(110)), 0.3f);
  Bob(picture, 6);
  Body().AddAt<Label>({180, 10}, signedIn ? Tr("signed_in_message") : Tr("signed_out_message"), theme::kBody,
                      Vec2{560, 300});
  AddButton("ok", Tr("ok"), theme::kGo, [this] { Close(); });
}

}  // namespace dravola
