/*
 * Puts a bubble over a control in the active scene, then ends itself at the next press or once the
 * control has gone.
 */
#include "game/ui/tooltip_controller.h"

#include "engine/scene/stage.h"
#include "engine/text/label.h"
#include "game/ui/motion.h"
#include "game/ui/theme.h"

namespace dravola {
namespace {

constexpr Vec2 kSize{560, 170};
constexpr float kIconRoom = 120;

}  // namespace

void TooltipController::Show(Node& control, Text description, std::string_view icon) {
  ActiveScene().Add<TooltipController>(control, std::move(description), icon);
}

TooltipController::TooltipController(Node& control, Text description, std::string_view icon) : control(control) {
  const Rect area = control.WorldTapArea();
  position = {area.Centre().x, area.min.y};
  SetDepth(theme::kPropDepth);

  const float reach = (kCanvasSize.x - kSize.x) / 2;
  // The node stays above the control so that the tail points at it, and only the bubble slides to
  // fit. On a canvas 1760 wide, reach is 600, and a control at x 700 gets its bubble 100 further
  // left.
  const Vec2 centre{std::clamp(position.x, -reach, reach) - position.x, -kSize.y / 2 - 14};
  auto& bubble = AddAt<Image>(centre, "ui/bubble", kSize);
  AddAt<Image>({0, -10}, "ui/bubble_tail").rotation = -90;
  const float taken = icon.empty() ? 0 : kIconRoom;
  bubble.AddAt<Image>({80 - kSize.x / 2, -4}, icon, Vec2(96));
  // The label is 500 wide without an icon and 380 with one.
  bubble.AddAt<Label>({taken / 2, -4}, std::move(description), theme::kBody.Sized(34), kSize - Vec2{60 + taken, 40});

  PopIn(*this);
  Input::Instance().pressed.Connect(*this, [this](Vec2) { Destroy(); });
}

void TooltipController::Update() {
  if (!control) Destroy();
}

}  // namespace dravola
