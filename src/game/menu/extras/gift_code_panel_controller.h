// The player types a gift code, the back end checks it, and the reward pop-up hands out what it is worth. The fifth
// failure closes the pop-up. On the back-stack it stands in for the settings, which it replaces.
#pragma once

#include "engine/widgets/text_field.h"
#include "game/ui/popup.h"

namespace dravola {

class GiftCodePanelController : public Popup {
 public:
  GiftCodePanelController();

  void OnHide() override;

  void OnCheckSuccess(const std::string& reply);
  void OnCheckFail(Text reason);

 private:
  enum class Layer { Entry, Processing, Failure };

  void Show(Layer shown);
  void OnClickClaim();
  void OnClickCloseFailLayer();
  Routine AwaitAnswer();

  Node& entryLayer;
  Node& processingLayer;
  Node& failLayer;
  TextField& giftCodeIf;
  Label& logTxt;
  Node& closeBtn;
  Node& claimBtn;
  Node& retryBtn;
  Layer layer = Layer::Entry;
  int checkCount = 0;
};

}  // namespace dravola
