// The overlay that says a purchase is being processed, or why it failed. It keeps taps from the game meanwhile, and
// it is on the back-stack while it shows, so that the back key reaches nothing under it: the key closes a failure,
// and waits out a purchase that is being processed.
#pragma once

#include "engine/draw/image.h"
#include "engine/scene/service.h"
#include "engine/text/label.h"
#include "game/foundation/ui_controller.h"
#include "platform/store.h"

namespace dravola {

class IAPTransactionStatus : public Service<IAPTransactionStatus> {
 public:
  IAPTransactionStatus();

  void OpenTransactionOverlay();
  // With no failure, the purchase went through. A failure stays for seven seconds, or until a double tap.
  void ShowStatus(std::optional<PurchaseFailure> failure);
  bool IsShown() const { return panel.IsActiveSelf(); }

 private:
  void OnTapOverlay();
  void Hide();

  UIView& panel;
  Veil& dimmer;
  Node& board;
  Image& spinner;
  Image& cross;
  Label& transactionStatus;
  Label& buyStatus;
  bool autoClose = false;
  double clickTimeStamp = -1;
};

}  // namespace dravola
