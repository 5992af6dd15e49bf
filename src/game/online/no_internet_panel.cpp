/*
 * Builds a fixed pop-up, a bobbing offline cloud beside a message, whose one added button does
 * nothing but close it.
 */
#include "game/online/no_internet_panel.h"

namespace dravola {

NoInternetPanel::NoInternetPanel()
    : Popup("no_internet", UIType::NoInternetPanel, Tr("no_internet_title"), {1100, 560}) {
  Bob(Body().AddAt<Image>({-290, 14}, "online/cloud_offline"), 6);
  Body().AddAt<Label>({190, 10}, Tr("no_internet_message"), theme::kBody, Vec2{540, 300});
  AddButton("ok", Tr("ok"), theme::kGo, [this] { Close(); });
}

}  // namespace dravola
