/*
 * Draws the shared frame of the timed offers into the pop-up's body, beginning with the rays and
 * ending with the ribbon, title and close button; derived panels then add their goods to the same
 * body.
 */
#include "game/shop/offer_panel.h"

namespace dravola {

OfferPanel::OfferPanel(std::string name, UIType type, Text title, const OfferLook& look)
    : Popup(std::move(name), type) {
  constexpr Vec2 kBoardSize{1560, 800};
  constexpr Vec2 kPicturePlace{-462, 4};
  Body().position.y = 70;
  AddRays(Body(), {}, 2000);
  Body().Add<Image>("shop/offer_board", kBoardSize).tint = look.board;
  Body().Add<Image>("shop/offer_frame", kBoardSize);
  Body().AddAt<Image>(kPicturePlace, look.picture);
  for (const Vec2 place : {Vec2{-190, -230}, Vec2{200, -150}, Vec2{-170, 130}}) {
    Throb(Body().AddAt<Image>(kPicturePlace + place, "fx/sparkle", Vec2(40)), 0.5f, Flourish().Between(1.2f, 2));
  }
  Body().AddAt<Image>({0, -394}, "shop/offer_ribbon").tint = look.ribbon;
  Body().AddAt<Label>({0, -402}, std::move(title), theme::kTitle.Sized(58), Vec2{700, 84});
  // Goes through the virtual OnHide, so a tap runs the derived panel's own closing steps.
  Body().AddAt<PictureButton>({758, -378}, "close", "ui/close", Vec2(104), [this] { OnHide(); }).SetDepth(1);
}

}  // namespace dravola
