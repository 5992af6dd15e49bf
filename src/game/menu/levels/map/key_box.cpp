/*
 * Draws the box and its key counter, and takes it from Closed through Opening to Open. Subclasses
 * decide what a tap does when keys are short and what follows the opening. The count on show is
 * only a picture: whether the box opens depends on the totals fixed at construction.
 */
#include "game/menu/levels/map/key_box.h"

#include "game/foundation/audio_controller.h"
#include "game/menu/levels/map/map_picture.h"
#include "game/ui/motion.h"

namespace dravola {
namespace {

constexpr float kOpeningSeconds = 0.8f;
constexpr Vec2 kPlate{10, 84};

}  // namespace

KeyBox::KeyBox(int chapter, const MapPlan& plan)
    : Button("key_box", {210, 210}, [this] { OnClickBox(); }),
      chapter(chapter),
      totalKeys(plan.boxKeys),
      totalLevels(plan.boxLevels),
      box(Face().AddAt<Image>({0, -26}, MapPicture(chapter, "key_box"), Vec2(226))),
      key(Face().AddAt<Image>(kPlate - Vec2{84, 0}, "icons/key", Vec2(72))),
      keyCountText(Face()
                       .AddAt<Image>(kPlate, "ui/pill", Vec2{180, 60})
                       .AddAt<Label>({10, 0}, "", theme::kCaption, Vec2{130, 48})) {
  key.SetDepth(1);
}

void KeyBox::ShowCount(int keys) {
  keyCountText.SetText(std::to_string(keys) + "/" + std::to_string(totalLevels));
  // `rays` also marks that the full look is in place, so showing a full count twice adds it once.
  if (keys < totalLevels || rays) return;
  rays = &AddRays(Face(), {0, -10}, 380);
  rays->SetDepth(-1);
  Sway(box, 4, 0.6f);
}

void KeyBox::OnClickBox() {
  if (!IsFull()) return OnLacksKeys();
  if (state != State::Closed) return;
  state = State::Opening;
  box.SetPicture(MapPicture(chapter, "key_box_open"));
  Bump(box, 0.3f);
  BurstConfetti(*this, {}, 40);
  PlaySfx("unlock");
  After(kOpeningSeconds, [this] { FinishOpening(); });
}

void KeyBox::FinishOpening() {
  // The timer still fires after an opening was cut short; this check keeps OnOpened to a single
  // call.
  if (state != State::Opening) return;
  state = State::Open;
  OnOpened();
}

}  // namespace dravola
