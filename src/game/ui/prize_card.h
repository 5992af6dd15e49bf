// A white card with a picture and an amount under it: how the game shows anything that is won or sold.
#pragma once

#include "engine/draw/image.h"
#include "engine/text/label.h"
#include "game/ui/theme.h"

namespace dravola {

class PrizeCard : public Image {
 public:
  PrizeCard(std::string_view picture, Text amount, Vec2 size = {200, 240})
      : Image("ui/card", size),
        icon(AddAt<Image>({0, -0.15f * size.y}, picture, Vec2{size.x * 0.72f, size.y * 0.52f})),
        amount(AddAt<Label>({0, 0.26f * size.y}, std::move(amount), theme::kFigure.Sized(size.y * 0.21f),
                            Vec2{size.x * 0.84f, size.y * 0.26f})) {}

  Image& icon;
  Label& amount;
};

// The x of item `index` in a centred row of `count`.
inline float RowPlace(std::size_t index, std::size_t count, float pitch) {
  return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * pitch;
}

}  // namespace dravola
