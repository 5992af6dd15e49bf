/*
 * Builds a short-lived bonus label under a given parent. Spawn() places the outer node, while an
 * inner one moves and fades, so the motion does not disturb the place.
 */
#include "game/dining/combo_text_controller.h"

#include "engine/draw/image.h"
#include "engine/text/label.h"
#include "game/ui/theme.h"

namespace dravola {

ComboTextController& ComboTextController::Spawn(Vec2 spawnPos, Node& parent, int comboValue) {
  auto& text = parent.Add<ComboTextController>(comboValue);
  text.SetWorldPosition(spawnPos);
  return text;
}

ComboTextController::ComboTextController(int comboValue) {
  Node& line = Add();
  line.AddAt<Image>({-58, 0}, "icons/coin", Vec2(54));
  line.AddAt<Label>({56, 0}, "+ " + std::to_string(comboValue),
                    theme::kButtonText.Colored(theme::kGold).Aligned(Align::Left), Vec2{170, 60});
  line.MoveTo({0, -70}, 1);
  // Ends at 0.75 + 0.25 = 1 second, just as the node is destroyed.
  line.FadeTo(0, 0.25f).Delay(0.75f);
  DestroyAfter(1);
}

}  // namespace dravola
