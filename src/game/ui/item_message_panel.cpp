/*
 * Lays out a message beside a bobbing picture, with one button that closes it.
 */
#include "game/ui/item_message_panel.h"

namespace dravola {

ItemMessagePanel& ItemMessagePanel::Show(Text message, std::string_view picture) {
  return ShowPopup<ItemMessagePanel>(std::move(message), picture);
}

ItemMessagePanel::ItemMessagePanel(Text message, std::string_view picture)
    : Popup("message", UIType::ItemMessagePanel, Tr("message_title"), {1000, 520}) {
  // The picture ends at x = -195 and the text box begins at -170, so they do not touch.
  Bob(Body().AddAt<Image>({-310, 10}, picture, Vec2(230)), 6);
  Body().AddAt<Label>({130, 10}, std::move(message), theme::kBody, Vec2{600, 280});
  AddButton("ok", Tr("ok"), theme::kGo, [this] { Close(); });
}

}  // namespace dravola
