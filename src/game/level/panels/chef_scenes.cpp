/*
 * Puts the chef on a panel, either standing beside its board or looking out of a window in it.
 * Both rigs run at Pace::Real, as the pause panel that uses the plea sets the time scale to 0.
 */
#include "game/level/panels/chef_scenes.h"

#include "engine/text/label.h"
#include "engine/widgets/pinned.h"
#include "game/ui/motion.h"
#include "game/ui/theme.h"

namespace dravola {

Rig& AddChefBeside(Node& panel, std::string_view clip) {
  constexpr Vec2 kStanding{-720, 30};
  // Starts 760 below her standing place, at y 790, and MoveTo brings her up to 30.
  auto& chef = panel.Add<Pinned>(edge::kBottom).AddAt<Rig>(kStanding + Vec2{0, 760}, "chef", clip, Pace::Real);
  chef.SetScale(1.15f);
  chef.MoveTo(kStanding, 0.45f, ease::OutBack).Real();
  return chef;
}

void AddPlea(Node& board, std::string_view picture, Text sentence) {
  constexpr Vec2 kWindowSize{340, 400};
  auto& window = board.AddAt<Image>({-280, 10}, "ui/inset", kWindowSize);
  auto& view = window.Add();
  // Clips her to 332 by 392, inside the window's frame.
  view.clip = Rect::Centred(kWindowSize - 8.f);
  view.AddAt<Rig>({8, 400}, "chef", "sad", Pace::Real).SetScale(0.95f);
  Sway(board.AddAt<Image>({180, -90}, picture, Vec2{300, 180}), 4);
  board.AddAt<Label>({180, 110}, std::move(sentence), theme::kBody, Vec2{520, 190});
}

}  // namespace dravola
