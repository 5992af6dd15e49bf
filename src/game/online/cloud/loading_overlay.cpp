/*
 * Builds the waiting view once, in its constructor: a dimming veil first, then a bobbing cloud, a
 * turning spinner and a message on top.
 */
#include "game/online/cloud/loading_overlay.h"

#include "engine/text/label.h"
#include "game/ui/motion.h"
#include "game/ui/theme.h"

namespace dravola {

LoadingOverlay::LoadingOverlay() : UIView("cloud_wait") {
  SetDepth(theme::kHintDepth);
  Add<Veil>(theme::kDim);
  Bob(AddAt<Image>({0, -110}, "online/cloud"), 12);
  Spin(AddAt<Image>({0, 80}, "ui/spinner"), 1.2f);
  AddAt<Label>({0, 200}, Tr("cloud_waiting"), theme::kButtonText, Vec2{900, 70});
}

}  // namespace dravola
