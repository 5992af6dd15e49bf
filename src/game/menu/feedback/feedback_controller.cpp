/*
 * Builds a pop-up with a letter, a message and one button, which asks for a support mail without
 * extra details and then closes the pop-up, even if no address is set.
 */
#include "game/menu/feedback/feedback_controller.h"

#include "game/menu/feedback/links.h"

namespace dravola {

FeedbackController::FeedbackController() : Popup("feedback", UIType::FeedBackPanel, Tr("feedback_title"), {1140, 580}) {
  AddCloseButton();
  Sway(Body().AddAt<Image>({-310, 10}, "notices/letter"), 3, 3);
  Body().AddAt<Label>({190, 10}, Tr("feedback_message"), theme::kBody, Vec2{580, 300});
  AddButton("send", Tr("feedback_send"), theme::kGo, [this] { OnClickSendEmail(); }).SetIcon("icons/mail");
}

void FeedbackController::OnClickSendEmail() {
  OpenSupportMail();
  Close();
}

}  // namespace dravola
