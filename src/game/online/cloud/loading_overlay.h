// Covers the game, and swallows its taps and its back key, while it waits for the cloud.
#pragma once

#include "game/foundation/ui_controller.h"

namespace dravola {

class LoadingOverlay : public UIView {
 public:
  LoadingOverlay();

 private:
  void OnEnable() override { UIController::Instance().Register(UIType::none, *this); }
};

}  // namespace dravola
