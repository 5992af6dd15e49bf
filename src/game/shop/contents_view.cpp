/*
 * Lays out small figures and icon rows from a given height or size, so that callers of any scale
 * get the same proportions. Both functions add their nodes straight to the parent and keep
 * nothing.
 */
#include "game/shop/contents_view.h"

#include "game/ui/prize_card.h"
#include "game/wallet/reward.h"

namespace dravola {

void AddAmount(Node& parent, Vec2 centre, std::string_view icon, Text amount, float height) {
  // The icon's share of the width: at height 76 it is 87.4, which leaves 304 - 87.4 = 216.6 for
  // the label.
  const float taken = height * 1.15f;
  auto& figure = parent.AddAt<Label>(centre + Vec2{taken / 2, 0}, std::move(amount),
                                     theme::kFigure.Sized(height * 0.85f), Vec2{height * 4 - taken, height * 1.2f});
  // Placed from the left edge of the laid-out text, so the icon stays beside the figure whether it
  // is short or long.
  figure.AddAt<Image>({figure.Layout().bounds.min.x - taken / 2, 0}, icon, Vec2(height));
}

void AddBoosterChips(Node& parent, Vec2 centre, std::span<const Items> boosters, Vec2 size) {
  // Leaves out the inset as well, and keeps the count from being a zero divisor below.
  if (boosters.empty()) return;
  auto& inset = parent.AddAt<Image>(centre, "ui/inset", size);
  // Few boosters are spaced by the row's height, many by its width: in a 400 x 100 inset, two get
  // 100 each and seven about 55.
  const float pitch = std::min((size.x - 12) / static_cast<float>(boosters.size()), size.y);
  const float iconSize = std::min(pitch, size.y * 0.66f);
  for (std::size_t i = 0; i < boosters.size(); ++i) {
    auto& icon = inset.AddAt<Image>({RowPlace(i, boosters.size(), pitch), -size.y * 0.13f},
                                    RewardPicture(boosters[i].itemId), Vec2(iconSize));
    icon.AddAt<Label>({0, size.y * 0.42f}, RewardAmountText(boosters[i]), theme::kFigure.Sized(iconSize * 0.46f),
                      Vec2{pitch, size.y * 0.4f});
  }
}

}  // namespace dravola
