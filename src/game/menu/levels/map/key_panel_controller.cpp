/*
 * Builds a popup that sets the keys won against the levels of the step, with a button that closes
 * it and hands over to the caller.
 */
#include "game/menu/levels/map/key_panel_controller.h"

#include "game/ui/progress_bar.h"

namespace dravola {

KeyPanelController::KeyPanelController(int totalKeys, int totalLevels, std::function<void()> onContinue)
    : Popup("keys", UIType::KeyUnlockPanel, Tr("key_panel_title"), {920, 740}) {
  AddRays(Body(), {0, -110}, 440);
  Sway(Body().AddAt<Image>({0, -110}, "levelmap/key_box"), 3);
  Body().AddAt<ProgressBar>({30, 80}, Vec2{520, 64}, "ui/bar_gold").SetCount(totalKeys, totalLevels);
  Body().AddAt<Image>({-240, 80}, "icons/key", Vec2(110));
  Body().AddAt<Label>({0, 205}, Tr("key_panel_message"), theme::kBody, Vec2{760, 120});
  AddButton("continue", Tr("continue"), theme::kGo, [this, onContinue = std::move(onContinue)] {
    // The panel starts closing before the caller's action, which here selects a level on the map
    // beneath.
    Close();
    onContinue();
  });
  AddCloseButton();
}

}  // namespace dravola
