/*
 * Draws a gold disc that empties while a figure counts down the seconds. Both run in real time, so
 * the dial also works while the game's time scale is 0.
 */
#include "game/online/adverts/countdown_dial.h"

#include "engine/text/label.h"
#include "game/ui/motion.h"
#include "game/ui/theme.h"

namespace dravola {

Routine CountdownDial::CountDown(int seconds) {
  constexpr Vec2 kFaceCentre{0, -7};
  auto& sector = AddAt<Image>(kFaceCentre, "ui/disc", Vec2(98));
  sector.tint = theme::kGold;
  sector.fillMode = FillMode::Radial;
  sector.Animate(static_cast<float>(seconds), ease::Linear, [&sector](float t) { sector.fillAmount = 1 - t; }).Real();
  auto& figure = AddAt<Label>(kFaceCentre, "", theme::kTitle.Sized(58), Vec2(96));

  // For 3 seconds it shows 3, 2 and 1, and ends without showing 0.
  for (int left = seconds; left > 0; --left) {
    figure.SetText(left);
    Bump(figure);
    co_await RealSeconds(1);
  }
}

}  // namespace dravola
