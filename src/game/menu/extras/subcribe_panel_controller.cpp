/*
 * Builds the newsletter pop-up, in which the consent slider locks and unlocks the button that
 * leads to the subscription page. The privacy button works without consent.
 */
#include "game/menu/extras/subcribe_panel_controller.h"

#include "game/menu/extras/slider_controller.h"
#include "game/menu/feedback/links.h"

namespace dravola {

SubcribePanelController::SubcribePanelController()
    : Popup("newsletter", UIType::none, Tr("subscribe_title"), {1240, 660}) {
  closeSeconds = 0.4f;
  AddCloseButton();
  Sway(Body().AddAt<Image>({-370, 200}, "notices/mailbox"), 1.5f, 2.5f);
  Body().AddAt<Label>({190, -100}, Tr("subscribe_message"), theme::kBody, Vec2{680, 200});

  AddButton("privacy", Tr("settings_privacy"), theme::kNeutral, OpenPrivacyPage).SetIcon("icons/shield");
  TextButton& openLinkBtn = AddButton("subscribe", Tr("subscribe_button"), theme::kGo, OpenSubscribePage);
  openLinkBtn.SetInteractable(false);

  Node& row = Body().AddAt<Image>({190, 120}, "ui/inset", Vec2{700, 160});
  row.AddAt<Label>({-140, 0}, Tr("subscribe_consent"), theme::kBody.Sized(32).Aligned(Align::Left), Vec2{370, 130});
  auto& consent = row.AddAt<SliderController>({200, 0}, "consent");
  // Sliding back to no locks the button again. Both captured names refer to nodes of this pop-up,
  // not to locals of the constructor, so they stay valid after it returns.
  consent.changed.Connect(*this, [&openLinkBtn, &consent](float) { openLinkBtn.SetInteractable(consent.IsOn()); });
}

}  // namespace dravola
